/*
 * Ties the shared look of air and light to its owner and its names in data: the renderer holds the
 * one set of values, and Describe lists the colours that data can set.
 */
#include "engine/render/render_settings.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {

RenderSettings& RenderSettings::Get() {
    return Renderer::Get().settings;
}

// toSun, light and toLight are not listed, so data cannot name them.
void RenderSettings::Describe(Type<RenderSettings>& type) {
    type.Field("fogColor", &RenderSettings::fogColor);
    type.Field("fogDensity", &RenderSettings::fogDensity);
    type.Field("ambientSky", &RenderSettings::ambientSky);
    type.Field("ambientGround", &RenderSettings::ambientGround);
    type.Field("rim", &RenderSettings::rim);
    type.Field("zenith", &RenderSettings::zenith);
    type.Field("midSky", &RenderSettings::midSky);
    type.Field("sunGlow", &RenderSettings::sunGlow);
    type.Field("cloudLit", &RenderSettings::cloudLit);
    type.Field("cloudShade", &RenderSettings::cloudShade);
}

}  // namespace vantoria
