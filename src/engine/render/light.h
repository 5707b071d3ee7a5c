#pragma once

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace vantoria {

// A far light that shines along its object's forward. All enabled lights are merged into one key light.
class Light : public Component {
public:
    Color color;
    float intensity = 1;

    static void Describe(Type<Light>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Gives a scene its air and light: it puts its settings in force when it is enabled.
class Environment : public Component {
public:
    RenderSettings settings;

    static void Describe(Type<Environment>& type);

private:
    void OnEnable() override;
};

}  // namespace vantoria
