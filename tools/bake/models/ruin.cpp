#include "bake/models/ruin.h"

#include <cmath>

namespace vantoria::bake::models {
namespace {

constexpr Vec3 kSoot{0.022f, 0.02f, 0.024f};
constexpr Vec3 kRust{0.13f, 0.05f, 0.025f};
constexpr Paint kEmbers{{1, 0.16f, 0.02f}, 0, 0.8f};

// Smooth and without an obvious repeat, from -1 to 1 on each axis.
Vec3 Ripple(Vec3 p) {
    return {std::sin(p.y * 1.7f + 2 * std::sin(p.z)), std::sin(p.z * 1.3f + 2 * std::sin(p.x * 1.1f)),
            std::sin(p.x * 1.5f + 2 * std::sin(p.y * 0.9f))};
}

Paint Burnt(const Paint& paint, Vec3 chance, bool smallFace) {
    if (smallFace && chance.z > 0.99f) return kEmbers;
    const Vec3 faded = paint.glow > 0 ? kSoot : paint.colour * 0.42f;
    const Vec3 stain = chance.y > 0.55f ? kRust : kSoot;
    return {glm::mix(faded, stain, 0.58f + 0.36f * chance.x), 0.05f, 0};
}

}  // namespace

void Ruin(Mesh& mesh, float dent) {
    const float wavelength = dent * 8;
    for (Vertex& vertex : mesh.vertices) vertex.position += Ripple(vertex.position / wavelength) * dent;
    mesh.Facet();

    for (auto corner = mesh.vertices.begin(); corner != mesh.vertices.end(); corner += 3) {
        const Vec3 a = corner[0].position, b = corner[1].position, c = corner[2].position;
        const bool smallFace = distance(a, b) + distance(b, c) + distance(c, a) < wavelength * 2.5f;
        const Paint paint = Burnt(corner->paint, Ripple((a + b + c) / wavelength), smallFace);
        corner[0].paint = corner[1].paint = corner[2].paint = paint;
    }
}

}  // namespace vantoria::bake::models
