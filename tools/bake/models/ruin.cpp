/*
 * Bends a mesh with a smooth wave, then repaints it one triangle at a time by height and a second
 * sample of that wave.
 */
#include "bake/models/ruin.h"

#include <algorithm>
#include <cmath>

namespace vantoria::bake::models {
namespace {

constexpr Vec3 kSoot{0.04F, 0.036F, 0.04F};
constexpr Vec3 kRust{0.26F, 0.085F, 0.03F};
constexpr Paint kEmbers{{1, 0.16F, 0.02F}, 0, 0.8F};

// Smooth and without an obvious repeat, from -1 to 1 on each axis.
Vec3 Ripple(Vec3 p) {
    return {std::sin(p.y * 1.7F + 2 * std::sin(p.z)), std::sin(p.z * 1.3F + 2 * std::sin(p.x * 1.1F)),
            std::sin(p.x * 1.5F + 2 * std::sin(p.y * 0.9F))};
}

// Fire climbs, so the lower walls keep enough of their paint to show what stood there. Height runs from 0 to 1.
Paint Burnt(const Paint& paint, Vec3 chance, bool smallFace, float height) {
    if (smallFace && chance.z > 0.97F) return kEmbers;
    const Vec3 faded = paint.glow > 0 ? kSoot : paint.colour * 0.85F;
    const Vec3 stain = chance.y > 0.55F ? kRust : kSoot;
    // A wall foot with chance 0 is scorched by 0.3. The cap leaves at least 8% of the faded paint.
    const float scorch = std::clamp(0.3F + 0.5F * height + 0.32F * chance.x, 0.0F, 0.92F);
    return {glm::mix(faded, stain, scorch), 0.05F, 0};
}

}  // namespace

void Ruin(Mesh& mesh, float dent) {
    const float wavelength = dent * 8;
    // The shift depends on position alone, so corners that meet still meet afterwards. `dent` must
    // be above 0, as the wavelength divides.
    for (Vertex& vertex : mesh.vertices) vertex.position += Ripple(vertex.position / wavelength) * dent;
    mesh.Facet();
    // Starting at `dent` keeps the division by `top` below away from 0, even for a mesh that lies
    // wholly under y = 0.
    float top = dent;
    for (const Vertex& vertex : mesh.vertices) top = std::max(top, vertex.position.y);

    for (auto corner = mesh.vertices.begin(); corner != mesh.vertices.end(); corner += 3) {
        const Vec3 a = corner[0].position, b = corner[1].position, c = corner[2].position;
        const bool smallFace = distance(a, b) + distance(b, c) + distance(c, a) < wavelength * 2.5F;
        const float height = std::max((a + b + c).y / 3 / top, 0.0F);
        const Paint paint = Burnt(corner->paint, Ripple((a + b + c) / wavelength), smallFace, height);
        corner[0].paint = corner[1].paint = corner[2].paint = paint;
    }
}

}  // namespace vantoria::bake::models
