#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/templates.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Behind a loading screen a frame stops bringing new things to the GPU once its time is spent, so that a wait there
// is counted in full; what is left comes in later frames. Only what is new is painted there, as nothing shows.
class BehindALoadingScreen : public testing::Test {
protected:
    BehindALoadingScreen() {
        engine.Spawn(R"({"position": [0, 300, -400], "rotation": [20, 0, 0], "Camera": {}})");
        for (const char* model : {"models/mine.glb", "models/bomb.glb", "models/missile.glb"}) {
            Templates::Get().Load(model).Instantiate({{0, 290, -300}, {}});
        }
        Renderer::Get().isSceneHidden = true;
    }

    // A frame whose time went on what came before its drawing.
    static void DrawLate() {
        Renderer::Get().BeginFrame();
        std::this_thread::sleep_for(kMoreThanAFramesTime);
        Engine::Get().Draw();
    }

    static constexpr std::chrono::milliseconds kMoreThanAFramesTime{40};
    TestEngine engine;
};

TEST_F(BehindALoadingScreen, ALateFrameBringsOneNewThingOnlyAfterOneThatBroughtNothing) {
    // However slow the machine, every other frame brings something.
    for (const int drawCalls : {0, 1, 0, 1, 0, 1}) {
        DrawLate();
        EXPECT_EQ(Renderer::Get().counts().drawCalls, drawCalls);
    }
}

// A wait that starts as a scene is built counts from the next frame, so the time of that frame is the player's loss.
TEST(BehindALoadingScreenAsASceneIsBuilt, TheFrameBringsNothingNewAndTheNextBringsWhatItHasTimeFor) {
    TestEngine engine;
    engine.Spawn(R"({"position": [0, 300, -400], "rotation": [20, 0, 0], "Camera": {}})").MakePersistent();
    engine.AddAsset("scenes/mines.json", R"({"children": [{"use": "models/mine.glb", "position": [0, 290, -300]}]})");
    Renderer::Get().isSceneHidden = true;
    Engine::Get().RunFrame(1.0F / 60, Engine::Drawing::On);

    World::Get().LoadScene("mines");
    std::vector<int> drawCalls;
    for (int frame = 0; frame < 2; ++frame) {
        Engine::Get().RunFrame(1.0F / 60, Engine::Drawing::On);
        drawCalls.push_back(Renderer::Get().counts().drawCalls);
    }
    EXPECT_EQ(drawCalls, (std::vector{0, 1}));
}

TEST_F(BehindALoadingScreen, TheLandAndAllElseArriveOverSeveralFramesAndThenWhole) {
    Templates::Get().Load("Bgs/isles").Instantiate();
    engine.RunFrames(1);

    int frames = 0;
    do {
        Engine::Get().RunFrame(1.0F / 60, Engine::Drawing::On);
    } while (Renderer::Get().hasNewWorkLeft() && ++frames < 600);
    EXPECT_GE(frames, 3) << "the land's file and its layout are read in frames of their own";
    Engine::Get().Draw();
    EXPECT_EQ(Renderer::Get().counts().drawCalls, 0) << "all is on the GPU, so a hidden frame paints nothing";

    Renderer::Get().isSceneHidden = false;
    Engine::Get().Draw();
    EXPECT_FALSE(Renderer::Get().hasNewWorkLeft());
    EXPECT_GT(Renderer::Get().counts().triangles, 10000) << "the land is drawn";
}

// A picture can take longer to read than a whole frame has, so a hidden frame leaves what needs one for a later frame.
TEST(BehindALoadingScreenAPicture, IsReadWhileFramesGoOnAndThenDrawn) {
    TestEngine engine;
    engine.Spawn(R"({"position": [0, 300, -400], "rotation": [20, 0, 0], "Camera": {}})");
    Renderer::Get().isSceneHidden = true;
    Engine::Get().RunFrame(1.0F / 60, Engine::Drawing::On);
    engine.Spawn(R"({"Sea": {"material": {"shader": "cloud_floor",
        "textures": {"billows": {"file": "terrain/billows.png", "repeat": true, "mipmaps": true}}}}})");

    std::vector<int> drawCalls;
    do {
        Engine::Get().RunFrame(1.0F / 60, Engine::Drawing::On);
        drawCalls.push_back(Renderer::Get().counts().drawCalls);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (Renderer::Get().hasNewWorkLeft() && drawCalls.size() < 200);
    EXPECT_EQ(drawCalls.front(), 0) << "the first frame only began to read it";
    EXPECT_EQ(drawCalls.back(), 1);
}

// The screens under a loading screen read their pictures and glyphs a share a frame; the loading screen itself and what
// lies over it show from the first frame.
TEST(UnderALoadingScreen, TheInterfaceComesAShareAFrameAndThenWhole) {
    TestEngine engine;
    engine.Spawn(R"({"Canvas": {}, "children": [
        {"size": 400, "sprite": "icons/plane2"}, {"size": 300, "sprite": "icons/gold"},
        {"size": [600, 80], "text": "Under the loading screen", "fontSize": 48},
        {"name": "loading", "sprite": {"fill": ["#12284A", "#060D1A"]}},
        {"size": 200, "sprite": "icons/ruby"}]})");
    Renderer::Get().isSceneHidden = true;

    std::vector<int> triangles;
    do {
        Renderer::Get().BeginFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        Engine::Get().Draw();
        triangles.push_back(Renderer::Get().counts().triangles);
    } while (Renderer::Get().hasNewWorkLeft() && triangles.size() < 20);
    EXPECT_GE(triangles.size(), 3U);
    EXPECT_GT(triangles.front(), 2) << "the loading screen and what is over it";
    EXPECT_LT(triangles.front(), triangles.back());

    Renderer::Get().isSceneHidden = false;
    Engine::Get().Draw();
    EXPECT_EQ(Renderer::Get().counts().triangles, triangles.back());
    EXPECT_FALSE(Renderer::Get().hasNewWorkLeft());
}

}  // namespace
}  // namespace vantoria
