#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Takes a picture of every actor in a folder of templates.
class IconMaker : public Component {
public:
    int resolution = 256;
    std::string path;

    static void Describe(Type<IconMaker>& type);

    // Shows each in turn at the origin to the main camera, and writes a square PNG beside its template.
    void MakeIcons();
};

// Marks a point of a route. With --dev it shows as a wire sphere.
class AStarPoint : public Component {
private:
    void OnStart() override;
};

}  // namespace vantoria
