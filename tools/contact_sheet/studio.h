#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace vantoria {

class Object;

struct Weather {
    const char* name;
    float hour, cloud, fog, rain, snow, lightning;
};

// Sets things up in an empty world and photographs them with the game's own renderer.
class Studio {
public:
    Studio(Engine& engine, glm::ivec2 size) : engine(engine), size(size) {}

    Bitmap ShootModel(const std::string& model);
    Bitmap ShootOnDeck(const std::string& model);
    // From behind a plane with that pose.
    Bitmap ShootBackground(const std::string& background, const Weather& weather, Pose plane);

    // What the last picture cost.
    const Renderer::Counts& counts() const { return counts_; }

private:
    Object& NewSet(float fieldOfView);
    Bitmap ShootAndStrike(Object& set);

    Engine& engine;
    glm::ivec2 size;
    Camera* camera = nullptr;
    Renderer::Counts counts_;
};

}  // namespace vantoria
