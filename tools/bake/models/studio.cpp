/*
 * Renders a mesh in software to RGBA bytes. One View finds the nearest triangle for each sample of
 * an enlarged picture, and a second View, placed towards the light, serves as the shadow map
 * inside Lighting. Resolve shades the samples and averages them into pixels, and Outlined adds the
 * pale edge once all pixels are known. A mesh is read as a list of triangles, three vertices each.
 */
#include "bake/models/studio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bake/triangle.h"

namespace vantoria::bake::models {
namespace {

constexpr int kOversampling = 3;
constexpr int kShadowSize = 1024;
constexpr float kFrameFill = 0.96F;
constexpr float kCameraDistanceInRadii = 4.5F;
constexpr float kFar = std::numeric_limits<float>::max();

constexpr int kOutlineWidth = 2;
constexpr Color kOutline{0.62F, 0.8F, 1, 0.6F};

constexpr float kLightYawFromCamera = -28;
constexpr float kLightElevation = 50;
constexpr Vec3 kKeyLight{1.08F, 0.94F, 0.76F};
constexpr Vec3 kSkyFill{0.27F, 0.35F, 0.52F};
constexpr Vec3 kGroundFill{0.19F, 0.23F, 0.33F};
constexpr Vec3 kRim{0.39F, 0.67F, 0.9F};

Vec3 Bearing(float yaw, float elevation) {
    // Takes the matrix column that tells where the z axis goes. The elevation is negated because a
    // positive turn about x tips z downwards.
    return Vec3(Placement(Vec3(0), {-elevation, yaw, 0})[2]);
}

// A mesh as one camera sees it: for each pixel, the nearest triangle that faces the camera.
class View {
public:
    struct Pixel {
        float depth = kFar;
        int firstVertex = -1;
        Vec3 weights{0};
    };

    View(const Mesh& mesh, Vec3 toCamera, glm::ivec2 size) : size(size), pixels(size.x * size.y) {
        // Has to come first, as Draw projects with the eye, axes and zoom that it sets.
        Aim(mesh, toCamera);
        for (size_t i = 0; i < mesh.vertices.size(); i += 3) Draw(mesh, int(i));
    }

    // The pixel's x and y, and the depth in model radii.
    Vec3 Project(Vec3 point) const {
        // A vector times a matrix takes the dot product with each column, which gives its parts
        // along right, down and ahead.
        const Vec3 seen = (point - eye) * axes;
        return {Vec2(seen) / seen.z * zoom + shift, seen.z / radius};
    }

    const Pixel& At(glm::ivec2 place) const {
        place = glm::clamp(place, glm::ivec2(0), size - 1);
        return pixels[place.y * size.x + place.x];
    }

    Vec3 eye{0};
    float radius = 1;

private:
    void Aim(const Mesh& mesh, Vec3 toCamera) {
        Vec3 low(kFar), high(-kFar);
        for (const Vertex& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        radius = distance(low, high) / 2;
        // Every vertex lies within one radius of the box centre, so its distance ahead is at least
        // 3.5 radii and Project does not divide by zero.
        eye = (low + high) / 2.F + toCamera * radius * kCameraDistanceInRadii;
        // `toCamera` must not be vertical, or this cross product is zero and cannot be normalised.
        const Vec3 right = glm::normalize(cross(Vec3(0, 1, 0), -toCamera));
        axes = {right, cross(toCamera, right), -toCamera};
        Frame(mesh);
    }

    // Measures with the initial zoom of 1 and shift of 0, so it may run only once. An extent of 2
    // by 1 in a picture of 300 by 100 fits 150 and 100 times; the smaller wins, and the zoom is
    // 96.
    void Frame(const Mesh& mesh) {
        Vec2 low(kFar), high(-kFar);
        for (const Vertex& vertex : mesh.vertices) {
            low = glm::min(low, Vec2(Project(vertex.position)));
            high = glm::max(high, Vec2(Project(vertex.position)));
        }
        const Vec2 fit = Vec2(size) / (high - low);
        zoom = std::min(fit.x, fit.y) * kFrameFill;
        shift = (Vec2(size) - (low + high) * zoom) / 2.F;
    }

    void Draw(const Mesh& mesh, int firstVertex) {
        const Vertex* corners = &mesh.vertices[firstVertex];
        const Vec3 a = Project(corners[0].position), b = Project(corners[1].position), c = Project(corners[2].position);
        const float area = DoubleArea(a, b, c);
        // A triangle seen from behind or edge-on is skipped, for the shadow map as well.
        if (area <= 0) return;

        const auto low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const auto high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 p(x + 0.5F, y + 0.5F, 0);
                Vec3 weights = CornerWeights(p, a, b, c);
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;

                // Across the screen 1 / depth changes evenly, not depth itself: halfway between
                // depths 4 and 6 it is 4.8. Multiplied by the depth, the weights add up to 1
                // again.
                weights /= Vec3(a.z, b.z, c.z) * area;
                const float depth = 1 / (weights.x + weights.y + weights.z);
                Pixel& pixel = pixels[y * size.x + x];
                if (depth < pixel.depth) pixel = {depth, firstVertex, weights * depth};
            }
        }
    }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
    glm::mat3 axes{1};  // Right, down, ahead.
    float zoom = 1;
    Vec2 shift{0};
};

class Lighting {
public:
    Lighting(const Mesh& mesh, Vec3 toLight) : toLight(toLight), shadows(mesh, toLight, glm::ivec2(kShadowSize)) {}

    Vec3 Shade(const Vertex& point, Vec3 eye) const {
        const Paint& paint = point.paint;
        const Vec3 ray = glm::normalize(point.position - eye);
        const Vec3 bounce = glm::reflect(ray, point.normal);
        const Vec3 key = kKeyLight * Sunlit(point);
        // Grows from 0 where the surface faces the eye to 1 at its rim; squared again below, it
        // keeps the rim light narrow.
        const float edge = std::pow(1 - std::clamp(-dot(point.normal, ray), 0.F, 1.F), 2.F);
        const float shine = paint.gloss * paint.gloss;

        const Vec3 fill = glm::mix(kGroundFill, kSkyFill, point.normal.y * 0.5F + 0.5F);
        Vec3 colour = paint.colour * (key * std::max(dot(point.normal, toLight), 0.F) + fill);
        colour += kRim * edge * edge * (0.1F + glm::sqrt(paint.colour)) * (0.2F + paint.gloss);
        colour += key * shine * 1.8F / std::pow(1 + (1 - dot(bounce, toLight)) * (6 + shine * 70), 2.F);
        // Glossy paint mirrors a bright sky above a horizon, which starts where the reflected ray
        // climbs past 0.1.
        colour += kRim * glm::smoothstep(0.1F, 0.16F, bounce.y) * shine * shine * (0.15F + 0.5F * edge);
        // A glow of 1 replaces all light and shadow with the paint's own colour.
        return Develop(glm::mix(colour, paint.colour * 1.5F, paint.glow));
    }

private:
    float Sunlit(const Vertex& point) const {
        // Lifts the point off its surface by 0.8% of the radius, so that the surface does not
        // shadow itself.
        const Vec3 seen = shadows.Project(point.position + point.normal * shadows.radius * 0.008F);
        float lit = 0;
        for (const glm::ivec2& offset : {glm::ivec2(0, 1), {1, 0}, {0, -1}, {-1, 0}}) {
            // Four neighbours count a quarter each, which softens shadow edges. Depth is in radii,
            // so the margin suits a model of any size; an empty pixel is infinitely far and counts
            // as lit.
            if (shadows.At(glm::ivec2(seen) + offset).depth > seen.z - 0.003F) lit += 0.25F;
        }
        return lit;
    }

    // Rolls the highlights off and applies gamma.
    static Vec3 Develop(Vec3 colour) {
        // Up to 0.6 only the square root applies. Above it the excess is squeezed: 1.6 becomes 0.6
        // + 1 / 2.7 = 0.97 before the root.
        const Vec3 hot = glm::max(colour - 0.6F, 0.F);
        return glm::min(glm::sqrt(glm::min(colour, 0.6F) + hot / (1.F + hot * 1.7F)), 1.F);
    }

    Vec3 toLight;
    View shadows;
};

Vertex PointOf(const Mesh& mesh, const View::Pixel& pixel) {
    const Vertex* corners = &mesh.vertices[pixel.firstVertex];
    return {glm::mat3(corners[0].position, corners[1].position, corners[2].position) * pixel.weights,
            glm::normalize(glm::mat3(corners[0].normal, corners[1].normal, corners[2].normal) * pixel.weights),
            corners[0].paint};
}

Vec4 Resolve(const Mesh& mesh, const View& view, const Lighting& lighting, glm::ivec2 place) {
    constexpr int kSamples = kOversampling * kOversampling;
    Vec3 sum(0);
    float covered = 0;
    for (int i = 0; i < kSamples; ++i) {
        const View::Pixel& pixel = view.At(place * kOversampling + glm::ivec2(i % kOversampling, i / kOversampling));
        if (pixel.firstVertex < 0) continue;
        sum += lighting.Shade(PointOf(mesh, pixel), view.eye);
        ++covered;
    }
    // Empty samples lower the alpha but not the colour: 3 of 9 covered give the full colour at
    // alpha 0.33, so edges do not darken.
    return covered > 0 ? Vec4(sum / covered, covered / kSamples) : Vec4(0);
}

// Lays a pixel over a pale edge around the model, without which navy fins would vanish on the dark panels.
Vec4 Outlined(const std::vector<Vec4>& picture, glm::ivec2 size, glm::ivec2 place) {
    float edge = 0;
    for (int y = -kOutlineWidth; y <= kOutlineWidth; ++y) {
        for (int x = -kOutlineWidth; x <= kOutlineWidth; ++x) {
            const glm::ivec2 near = glm::clamp(place + glm::ivec2(x, y), glm::ivec2(0), size - 1);
            // Full strength up to 2 pixels away, then fading: the offset (2, 1) counts 0.76 and
            // (2, 2) only 0.17.
            const float reach = Clamp01(kOutlineWidth + 1 - length(Vec2(x, y)));
            edge = std::max(edge, picture[near.y * size.x + near.x].a * reach);
        }
    }
    const Vec4& model = picture[place.y * size.x + place.x];
    const float alpha = model.a + edge * kOutline.a * (1 - model.a);
    // An empty pixel beside a solid one gets the outline colour at alpha 0.6. The check avoids 0 /
    // 0 where there is neither model nor edge.
    return {glm::mix(kOutline.rgb(), Vec3(model), alpha > 0 ? model.a / alpha : 0), alpha};
}

}  // namespace

std::vector<std::uint8_t> Photograph(const Mesh& mesh, const Shot& shot) {
    const glm::ivec2 size(shot.width, shot.height);
    const View view(mesh, Bearing(shot.yaw, shot.elevation), size * kOversampling);
    // The light turns with the camera, so a model is lit from the same side whatever its yaw.
    const Lighting lighting(mesh, Bearing(shot.yaw + kLightYawFromCamera, kLightElevation));

    std::vector<Vec4> picture;
    picture.reserve(size.x * size.y);
    for (int i = 0; i < size.x * size.y; ++i) {
        picture.push_back(Resolve(mesh, view, lighting, {i % size.x, i / size.x}));
    }

    std::vector<std::uint8_t> bytes;
    // Needs the finished picture, because an outline looks at neighbours in all directions. Rows
    // run from the top, four bytes for each pixel.
    for (int i = 0; i < size.x * size.y; ++i) {
        const Vec4 colour = Outlined(picture, size, {i % size.x, i / size.x});
        for (int channel = 0; channel < 4; ++channel) bytes.push_back(std::uint8_t(std::lround(colour[channel] * 255)));
    }
    return bytes;
}

}  // namespace vantoria::bake::models
