/*
 * Registers the component types of the renderer, and with them a rule that tries out the material
 * files. The rule reads each listed material and its shader source, and turns errors into failures
 * of the asset check.
 */
#include "engine/render/components.h"

#include "engine/assets/assets.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/glow_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader_source.h"
#include "engine/scene/registry.h"

namespace vantoria {
namespace {

// Some materials are only loaded by name from code, so no template would bring their faults to light.
void CheckMaterials(AssetCheck& check) {
    for (const std::string& path : Assets::Get().List("materials", ".json")) {
        // Caught inside the loop, so that one faulty material does not keep the rest from being
        // checked.
        try {
            // The results are dropped; only an Error thrown on the way matters.
            ReadShaderSource(Material::FromJson(Assets::Get().ReadJson(path))->shader);
        } catch (const Error& error) {
            check.Fail("{}: {}", path, error.what());
        }
    }
}

}  // namespace

void RegisterRenderComponents(Registry& registry) {
    registry.Add<Camera, Light, Environment>();
    registry.Add<MeshRenderer, DistanceScale, ShadowArea>();
    registry.Add<GlowRenderer, LineRenderer, TrailRenderer, ParticleSystem>();
    registry.Add<Animator>();
    registry.Rule(CheckMaterials);
}

}  // namespace vantoria
