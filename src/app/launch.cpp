#include "app/launch.h"

#include "app/components.h"
#include "data/user.h"
#include "engine/assets/templates.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"
#include "services/ads/ads_manager.h"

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

void Launch(const LaunchOptions& options) {
    if (!options.stage) return World::Get().LoadScene(kSplashScene);

    // All that the splash, the intro and the lobby would have done for a battle.
    Templates::Get().Load(kGlobalTemplate).Instantiate();
    User::ins->Init();
    AdsManager::Instance->Init();
    Statics::StageIdx = *options.stage;
    Statics::GameMode = *options.stage == Statics::TimeAttackStageIdx ? GameMode::TimeAttack : GameMode::Scenario;
    // On the disk before the battle's scene, as the lobby leaves it, and not in the battle's first frame.
    Preferences::Get().Save();
    World::Get().LoadScene(kBattleScene);
}

}  // namespace vantoria
