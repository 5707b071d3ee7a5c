#pragma once

#include <filesystem>
#include <memory>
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

// Reads a .glb file a share at a time, so that a large one can be spread over frames: the file, then its layout, then
// a few of the nodes below its root each step. It ends with the same model as ReadModel, and throws as it does.
class ModelLoading {
public:
    explicit ModelLoading(std::filesystem::path file);
    ModelLoading(const ModelLoading&) = delete;
    ModelLoading& operator=(const ModelLoading&) = delete;
    ~ModelLoading();

    // Reads the next share; true once the model is whole.
    bool Step();
    // Whether the shares left are nodes, each a small one: the file and its layout are read whole.
    bool isReadingNodes() const;
    // The whole model, once Step has said so.
    ModelNode Take();

private:
    struct Reading;
    static bool ReadLayout(Reading& r);
    static bool ReadSomeNodes(Reading& r);

    std::unique_ptr<Reading> reading;
};

}  // namespace vantoria
