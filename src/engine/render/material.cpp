/*
 * Builds materials from JSON and hands their values to the GPU. Materials loaded by name, textures
 * and shader programs are looked up in the asset cache by a string key, so every option that tells
 * two of them apart has to be part of that key. A material keeps its values in one list searched
 * by name, and Apply walks that list in order. Programs are built at the first Apply for each
 * shadow setting, so that call needs a current GL context.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/render/gl/program.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

struct TextureRecord {
    std::string file;
    bool repeat = false;
    bool mipmaps = false;

    static void Describe(Type<TextureRecord>& type) {
        type.Field("file", &TextureRecord::file);
        type.Field("repeat", &TextureRecord::repeat);
        type.Field("mipmaps", &TextureRecord::mipmaps);
    }
};

// Deriving from Material lets the plain fields be read straight into the base, while the two maps
// hold what must be converted first.
struct MaterialRecord : Material {
    std::map<std::string, Json> namedValues;
    std::map<std::string, TextureRecord> textures;

    static void Describe(Type<MaterialRecord>& type) {
        type.Field("shader", &Material::shader);
        type.Field("defines", &Material::defines);
        type.Field("queue", &Material::queue);
        type.Field("order", &Material::order);
        type.Field("cull", &Material::cull);
        type.Field("blend", &Material::blend);
        type.Field("shadows", &Material::shadows);
        type.Field("writesDepth", &Material::writesDepth);
        type.Field("values", &MaterialRecord::namedValues);
        type.Field("textures", &MaterialRecord::textures);
    }
};

std::shared_ptr<Texture> LoadTexture(const TextureRecord& record) {
    // The options belong to the key because they change the texture: "a.png true false" and "a.png
    // true true" are two entries for one picture.
    return Assets::Get().Cached<Texture>(fmt::format("{} {} {}", record.file, record.repeat, record.mipmaps), [&] {
        const auto file = Assets::Get().Locate(record.file);
        if (!file) throw Error("there is no picture {}", record.file);
        return std::make_shared<Texture>(*file, Texture::Options{record.repeat, record.mipmaps});
    });
}

// The defines come by value, so adding SHADOWED leaves the material's own list alone. Shader "sky"
// with the define FOG and shadows gets the key "sky FOG SHADOWED". Order counts: the same defines
// in another order make another key.
std::shared_ptr<gl::Program> LoadProgram(const std::string& shader, std::vector<std::string> defines, bool shadowed) {
    if (shadowed) defines.emplace_back("SHADOWED");
    std::string key = shader;
    for (const std::string& define : defines) key += " " + define;
    return Assets::Get().Cached<gl::Program>(key, [&] { return std::make_shared<gl::Program>(shader, defines); });
}

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view name) {
    const std::string path = fmt::format("materials/{}.json", name);
    return Assets::Get().Cached<Material>(path, [&] {
        const Json json = Assets::Get().ReadJson(path);
        try {
            return FromJson(json);
        } catch (const Error& error) {
            // Errors from FromJson name only the shader, picture or value at fault, so the path is
            // put in front here.
            throw Error("{}: {}", path, error.what());
        }
    });
}

std::shared_ptr<Material> Material::FromJson(const Json& json) {
    const auto record = ReadRecord<MaterialRecord>(json);
    // Checked while loading, since the program itself is not built before the first Apply.
    if (!Assets::Get().Exists(fmt::format("shaders/{}.glsl", record.shader))) {
        throw Error("there is no shader \"{}\"", record.shader);
    }
    // Copies only the Material part of the record; the named values and textures are carried over
    // below.
    auto material = std::make_shared<Material>(record);
    for (const auto& [name, value] : record.namedValues) {
        if (value.IsNumber()) {
            material->SetFloat(name, value.AsFloat());
        } else {
            material->SetColor(name, ReadRecord<Color>(value));
        }
    }
    for (const auto& [name, texture] : record.textures) material->SetTexture(name, LoadTexture(texture));
    return material;
}

// The pointer holds only until a value is added, which may move the whole list.
const Material::Value* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(values, name, &Value::name);
    return found == values.end() ? nullptr : &*found;
}

Material::Value& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(values, name, &Value::name);
    return found != values.end() ? *found : values.emplace_back(Value{.name = std::string(name)});
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Value* value = Find(name);
    // A value set as a color or vector answers with its first component.
    return value ? value->numbers.x : fallback;
}

Color Material::GetColor(std::string_view name) const {
    const Value* value = Find(name);
    return value ? Color{value->numbers.r, value->numbers.g, value->numbers.b, value->numbers.a} : kClear;
}

void Material::SetFloat(std::string_view name, float number) {
    Value& value = FindOrAdd(name);
    // All four components get the number, so GetColor on a float of 0.5 gives 0.5 in every
    // channel.
    value.numbers = Vec4(number);
    value.isFloat = true;
}

void Material::SetColor(std::string_view name, Color color) {
    SetVector(name, color.rgba());
}

void Material::SetVector(std::string_view name, Vec4 numbers) {
    Value& value = FindOrAdd(name);
    value.numbers = numbers;
    value.isFloat = false;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // The numbers under this name are kept, but Apply passes them over for as long as a texture is
    // set.
    FindOrAdd(name).texture = std::move(texture);
}

bool Material::PrepareTextures() const {
    bool isAtHand = true;
    for (const Value& value : values) {
        // The loop goes on after a texture that is not ready, so that Prepare is called on all of
        // them in one pass.
        if (value.texture && !value.texture->Prepare()) isAtHand = false;
    }
    return isAtHand;
}

void Material::Apply(bool shadowed) const {
    std::shared_ptr<gl::Program>& program = programs[shadowed];
    if (!program) program = LoadProgram(shader, defines, shadowed);
    program->Use();
    int unit = 0;
    for (const Value& value : values) {
        const GLint location = program->Uniform(value.name);
        // GL gives a negative location for a uniform the shader lacks or has optimized away.
        // Skipping it before Bind also keeps it from taking a texture unit.
        if (location < 0) continue;
        if (value.texture) {
            value.texture->Bind(unit);
            // Units are counted over the textures in use, not over the values: texture, float,
            // texture gives units 0 and 1.
            glUniform1i(location, unit++);
        } else if (value.isFloat) {
            glUniform1f(location, value.numbers.x);
        } else {
            glUniform4fv(location, 1, &value.numbers.x);
        }
    }
}

void ReadValue(const Json& json, std::shared_ptr<Material>& material) {
    if (json.IsNull()) {
        material = nullptr;
    } else {
        // A name leads to the shared cached material, so changing it shows wherever it is used;
        // one written in place is made anew for each read.
        material = json.IsString() ? Material::Load(json.AsString()) : Material::FromJson(json);
    }
}

}  // namespace vantoria
