#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace vantoria {

class Texture;
namespace gl {
class Program;
}

// A shader with the named values it is drawn with. Each goes to the float, vec4 or sampler2D uniform of its name.
class Material {
public:
    // In the order they are drawn. What covers much of the screen comes late, so that hidden pixels skip its shader.
    enum class Queue {
        Opaque,
        Ground,
        Sky,          // Writes no depth.
        Transparent,  // Blended from far to near; writes no depth.
    };

    std::string shader;
    std::vector<std::string> defines;
    Queue queue = Queue::Opaque;
    int order = 0;             // Within the queue, lowest first.
    bool cull = true;          // Skips the faces that look away.
    bool blend = false;        // With premultiplied alpha. The transparent queue always blends.
    bool shadows = false;      // Casts shadows inside a ShadowArea, where its shader is built with SHADOWED defined.
    bool writesDepth = false;  // Even in the sky and the transparent queue.

    // The shared material in "materials/<name>.json".
    static std::shared_ptr<Material> Load(std::string_view name);
    static std::shared_ptr<Material> FromJson(const Json& json);

    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // Whether its textures are at hand, so that applying it first costs no more than their uploads; those that are
    // not begin to be read.
    bool PrepareTextures() const;
    // Selects the shader and hands it the values.
    void Apply(bool shadowed) const;
    // Whether it has been applied so: its shader built and its textures uploaded.
    bool isOnGpu(bool shadowed) const { return programs[shadowed] != nullptr; }

private:
    struct Value {
        std::string name;
        Vec4 numbers;
        bool isFloat = false;
        std::shared_ptr<Texture> texture;
    };

    const Value* Find(std::string_view name) const;
    Value& FindOrAdd(std::string_view name);

    std::vector<Value> values;
    mutable std::shared_ptr<gl::Program> programs[2];  // Without and with shadows.
};

// A material's name, or the material itself written in place.
void ReadValue(const Json& json, std::shared_ptr<Material>& material);

}  // namespace vantoria
