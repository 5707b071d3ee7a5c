/*
 * Edits triangle lists in place: moving, bending, cutting along convex regions, recolouring and
 * lining. Repaint and TearOut share Split, which clips each triangle against the region's planes
 * with CutOff and turns the pieces back into triangles with AddFan. Every operation keeps the
 * vertex count a multiple of three and, because order within a triangle decides which side is out,
 * keeps or deliberately reverses that order.
 */
#include "bake/models/mesh.h"

#include <algorithm>
#include <span>

namespace vantoria::bake::models {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kSliverArea = 1e-7F;

using Polygon = std::vector<Vertex>;

Vec3 Area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return cross(b.position - a.position, c.position - a.position);
}

// The polygon must be convex. Corners 0, 1, 2, 3 give the triangles 0, 1, 2 and 0, 2, 3, and fewer
// than three corners give none.
void AddFan(std::vector<Vertex>& triangles, const Polygon& polygon) {
    for (size_t i = 2; i < polygon.size(); ++i) {
        if (length(Area(polygon[0], polygon[i - 1], polygon[i])) < kSliverArea) continue;
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

// Leaves in `polygon` what lies inside the plane, and returns the rest.
Polygon CutOff(Polygon& polygon, Vec4 plane) {
    Polygon inside, outside;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vertex from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = dot(Vec3(plane), from.position) - plane.w;
        const float toDepth = dot(Vec3(plane), to.position) - plane.w;
        (fromDepth >= 0 ? inside : outside).push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;

        // The edge crosses the plane where the depth reaches zero: depths of 3 and -1 give 3 / 4,
        // three quarters of the way. The depths lie on different sides here, so the divisor is not
        // zero. The new corner goes to both pieces, with the paint of the edge's start.
        const float share = fromDepth / (fromDepth - toDepth);
        from.position = glm::mix(from.position, to.position, share);
        from.normal = glm::normalize(glm::mix(from.normal, to.normal, share));
        inside.push_back(from);
        outside.push_back(from);
    }
    polygon = std::move(inside);
    return outside;
}

struct Halves {
    std::vector<Vertex> inside, outside;
};

Halves Split(std::span<const Vertex> triangles, const Region& region) {
    Halves halves;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const auto triangle = triangles.subspan(i, 3);
        Polygon inside(triangle.begin(), triangle.end());
        const size_t firstOffcut = halves.outside.size();
        const size_t firstInside = halves.inside.size();
        // Each plane cuts only what the earlier ones left inside, so the offcuts do not overlap. A
        // region without planes takes in everything.
        for (const Vec4& plane : region) AddFan(halves.outside, CutOff(inside, plane));
        AddFan(halves.inside, inside);

        // A triangle that the region only comes near stays whole.
        if (halves.inside.size() > firstInside) continue;
        // Takes back this triangle's offcuts and restores the original, so a near miss does not
        // add triangles.
        halves.outside.resize(firstOffcut);
        halves.outside.insert(halves.outside.end(), triangle.begin(), triangle.end());
    }
    return halves;
}

}  // namespace

void Mesh::Add(const Mesh& part) {
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
}

void Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals upright on their surface when the scale is uneven. The
    // matrix must therefore be invertible, with no scale of 0.
    const glm::mat3 forNormals = glm::transpose(inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = Apply(matrix, vertex.position);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    const bool mirrors = glm::determinant(matrix) < 0;
    // A mirror turns the triangles inside out. Reversing the whole list flips each one and keeps
    // its three corners together; only the order of the triangles changes as well.
    if (mirrors) std::ranges::reverse(vertices);
}

void Mesh::Warp(const std::function<Vec3(Vec3)>& bend) {
    constexpr float kProbe = 0.02F;
    for (Vertex& vertex : vertices) {
        const Vec3 moved = bend(vertex.position);
        // Estimates from three nearby points how the bend stretches space around the vertex. The
        // differences are not divided by kProbe, since normalising removes that factor. The bend
        // must also work just outside the mesh and must not mirror, as the winding is left alone.
        const glm::mat3 slope(bend(vertex.position + Vec3(kProbe, 0, 0)) - moved,
                              bend(vertex.position + Vec3(0, kProbe, 0)) - moved,
                              bend(vertex.position + Vec3(0, 0, kProbe)) - moved);
        vertex.position = moved;
        vertex.normal = glm::normalize(glm::transpose(inverse(slope)) * vertex.normal);
    }
}

void Mesh::Repaint(const Region& region, const Paint& paint) {
    Halves halves = Split(vertices, region);
    for (Vertex& vertex : halves.inside) vertex.paint = paint;
    vertices = std::move(halves.outside);
    Add({std::move(halves.inside)});
}

void Mesh::TearOut(const Region& region) {
    vertices = Split(vertices, region).outside;
}

void Mesh::Line(const Paint& lining) {
    // Works on a full copy, so that the original triangles stay as they are while their backs are
    // reversed and repainted.
    Mesh inner = *this;
    std::ranges::reverse(inner.vertices);
    for (Vertex& vertex : inner.vertices) vertex = {vertex.position, -vertex.normal, lining};
    Add(inner);
}

void Mesh::Facet() {
    for (size_t i = 0; i < vertices.size(); i += 3) {
        const Vec3 area = Area(vertices[i], vertices[i + 1], vertices[i + 2]);
        // A sliver has no reliable direction, so it keeps the normals it had.
        if (length(area) < kSliverArea) continue;
        for (size_t corner = i; corner < i + 3; ++corner) vertices[corner].normal = glm::normalize(area);
    }
}

Mat4 Placement(Vec3 position, Vec3 turn, Vec3 size) {
    return Compose(position, Euler(turn), size);
}

}  // namespace vantoria::bake::models
