#pragma once

#include "engine/render/mesh.h"

namespace vantoria {

// The nodes of a model as a template, each mesh shown by a MeshRenderer. A material that the file calls N is drawn with
// "materials/N.json", and with the vehicle's when there is no such file.
Json ImportModel(const std::string& path);

// See Mesh::Load.
std::shared_ptr<Mesh> FindModelMesh(std::string_view path);

}  // namespace vantoria
