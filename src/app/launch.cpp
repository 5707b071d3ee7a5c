#include "app/launch.h"

#include "app/components.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

// An installed game has its assets beside it; one in the build folder reads them from the checkout.
std::vector<std::filesystem::path> AssetFolders() {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/vantoria";
    if (std::filesystem::is_directory(installed)) return {installed};
    return {prefix / "assets", prefix / "baked"};
}

}  // namespace

EngineOptions GameEngineOptions() {
    EngineOptions options;
    options.device.applicationVersion = VANTORIA_VERSION;
    options.assetFolders = AssetFolders();
    options.registerComponents = RegisterAllComponents;
    return options;
}

void Launch(const LaunchOptions&) {
    World::Get().LoadScene("0_splash");
}

}  // namespace vantoria
