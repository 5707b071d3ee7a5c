/*
 * Enabled lights add their own address to the renderer's list and take it out when disabled; an
 * enabled environment overwrites the shared settings, which stay when it is disabled.
 */
#include "engine/render/light.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
}

void Light::OnEnable() {
    Renderer::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Renderer::Get().lights, this);
}

void Environment::Describe(Type<Environment>& type) {
    type.Field("settings", &Environment::settings);
}

void Environment::OnEnable() {
    RenderSettings::Get() = settings;
}

}  // namespace vantoria
