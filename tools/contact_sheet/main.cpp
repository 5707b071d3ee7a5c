// Renders every model, and every background at noon, at dusk, at night and in a storm, for judging by eye.
#include <CLI/CLI.hpp>

#include "app/developer/art_aids.h"
#include "app/launch.h"
#include "contact_sheet/sheet.h"
#include "contact_sheet/studio.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/files.h"

namespace vantoria {
namespace {

// After the name come hour, cloud, fog, rain, snow and lightning, so the storm is at 14 hours with
// 0.9 cloud, 0.5 fog, and rain and lightning at 1.
constexpr Weather kWeathers[] = {{"noon", 12, 0.15F, 0.15F, 0, 0, 0},
                                 {"dusk", 17.6F, 0.15F, 0.15F, 0, 0, 0},
                                 {"night", 23, 0.15F, 0.15F, 0, 0, 0},
                                 {"storm", 14, 0.9F, 0.5F, 1, 0, 1}};
constexpr std::string_view kSnowyBackground = "Bgs/fjord";

struct Request {
    std::filesystem::path folder;
    std::string only;
    std::string icons;
    std::string cell = "640x360";
    std::array<float, 5> view{0, 260, -300, 10, 5};
};

std::vector<std::string> Chosen(std::vector<std::string> names, const Request& request) {
    // Matches anywhere in the path and respects case. A filter that was not set is found in every
    // name, so all are kept.
    std::erase_if(names, [&](const std::string& name) { return name.find(request.only) == std::string::npos; });
    return names;
}

void RenderModels(Engine& engine, const Request& request) {
    constexpr glm::ivec2 kCell{300, 240};
    const std::vector<std::string> models = Chosen(Assets::Get().List("models", ".glb"), request);
    // A filter that fits only backgrounds ends here and writes neither models.png nor deck.png.
    // Going on would give the sheet zero columns, by which it divides.
    if (models.empty()) return;
    Studio studio(engine, kCell);
    // 23 models make 10 columns and 3 rows; 4 models make a single row of 4.
    Sheet sheet(std::min(10, static_cast<int>(models.size())), static_cast<int>(models.size()), kCell);
    for (const std::string& model : models) sheet.Add(studio.ShootModel(model));
    sheet.Save(request.folder / "models.png");
    // A studio keeps one picture size for life, so the larger picture needs its own. It shows the
    // chosen model if there is just one.
    Studio(engine, {1280, 720})
        .ShootOnDeck(models.size() == 1 ? models[0] : "models/kestrel.glb")
        .SavePng(request.folder / "deck.png");
}

void RenderBackgrounds(Engine& engine, const Request& request) {
    const std::vector<std::string> backgrounds = Chosen(Templates::Get().List("Bgs"), request);
    if (backgrounds.empty()) return;
    const glm::ivec2 cell = ParseSize(request.cell);
    const auto [x, y, z, heading, pitch] = request.view;
    Studio studio(engine, cell);
    // One background fills a square of two by two, while several get a row each. That relies on
    // the weathers being the inner loop and on there being four of them.
    Sheet sheet(backgrounds.size() == 1 ? 2 : 4, static_cast<int>(backgrounds.size() * std::size(kWeathers)), cell);
    for (const std::string& background : backgrounds) {
        for (Weather weather : kWeathers) {
            // The loop variable is a copy, so the table keeps its values for the next background.
            // Only the storm changes: rain 1 and snow 0 trade places.
            if (background == kSnowyBackground) std::swap(weather.rain, weather.snow);
            sheet.Add(studio.ShootBackground(background, weather, {{x, y, z}, Euler(pitch, heading, 0)}));
            // The counts belong to the picture just taken, and the next one overwrites them.
            fmt::print("{} {}: {} draw calls, {} triangles\n", background, weather.name, studio.counts().drawCalls,
                       studio.counts().triangles);
        }
    }
    sheet.Save(request.folder / "backgrounds.png");
}

void RenderIcons(const Request& request) {
    IconMaker& maker = *Templates::Get().Load("Developer/IconStudio").Instantiate().Get<IconMaker>();
    maker.path = request.icons;
    maker.MakeIcons();
}

void Render(const Request& request) {
    // Declared before the engine and so destroyed after it: the folder object outlasts the engine
    // that was given its path.
    const TemporaryFolder data;
    EngineOptions options = GameEngineOptions();
    options.device.dataFolder = data.path();
    Engine engine(options);
    // Icons need the running engine but no output folder, so this returns before one is made.
    if (!request.icons.empty()) return RenderIcons(request);
    std::filesystem::create_directories(request.folder);
    RenderModels(engine, request);
    RenderBackgrounds(engine, request);
}

}  // namespace
}  // namespace vantoria

int main(int argc, char** argv) {
    vantoria::Request request;
    CLI::App app("Writes models.png, deck.png and backgrounds.png.");
    // Exactly one of the two must be given; both together, or neither, is a parsing error.
    CLI::App& job = *app.add_option_group("What to make")->require_option(1);
    job.add_option("folder", request.folder, "Where the pictures go");
    job.add_option("--icons", request.icons, "Instead, a picture beside each actor in that folder of templates");
    app.add_option("--only", request.only, "Only models and backgrounds whose path holds this, such as Bgs/mesa");
    app.add_option("--cell", request.cell, "The size of each picture of a background")->capture_default_str();
    app.add_option("--view", request.view, "Where the plane flies: x y z heading pitch");
    // On a parsing error or a request for help this macro returns from main itself, before any
    // engine starts.
    CLI11_PARSE(app, argc, argv);
    try {
        vantoria::Render(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
