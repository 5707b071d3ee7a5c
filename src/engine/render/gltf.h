#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace vantoria {

// A model as a file describes it, already turned from glTF's right-handed space into ours by mirroring x.
struct ModelNode {
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::string material;  // Empty when the file names none.
    };

    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::vector<Part> parts;
    std::vector<ModelNode> children;
};

// Reads a .glb file. A scene with several roots gets one above them. Throws an Error that names the file.
ModelNode ReadModel(const std::filesystem::path& file);

}  // namespace vantoria
