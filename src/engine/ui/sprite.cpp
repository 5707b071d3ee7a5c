/*
 * A sprite is a handle to a shared Source, which holds a picture or a shape. Named finds out which
 * of them a name stands for and caches the source, but leaves a picture file unread until
 * picture() is first called. Sprites made from bytes or from a shape get a source of their own.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui_shape.h"

namespace vantoria {
namespace {

std::optional<Picture> Decode(std::string_view bytes) {
    return Picture::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

UiShape ShapeNamed(std::string_view name) {
    Assets& assets = Assets::Get();
    // The last slash parts the sheet from the shape: "icons/small/arrow" looks for "arrow" in
    // sprites/icons/small.json. A name without a slash cannot be a shape.
    const size_t slash = name.rfind('/');
    const std::string sheet = fmt::format("sprites/{}.json", name.substr(0, slash));
    if (slash != name.npos && assets.Exists(sheet)) {
        const auto shapes = assets.Cached<Json>(sheet, [&] { return std::make_shared<Json>(assets.ReadJson(sheet)); });
        if (const Json* found = shapes->Find(name.substr(slash + 1))) {
            UiShape shape;
            ReadValue(*found, shape);
            return shape;
        }
    }
    throw Error("there is no sprite \"{}\"", name);
}

}  // namespace

struct Sprite::Source {
    std::string name;
    // Not empty while the picture file still waits to be read.
    std::string unreadFile;
    std::optional<Picture> picture;
    std::optional<UiShape> shape;
};

Sprite::Sprite(const UiShape& shape) : source(std::make_shared<Source>(Source{.shape = shape})) {}

// A picture file wins over a shape of the same name. With neither, ShapeNamed throws.
Sprite Sprite::Named(std::string_view name) {
    const std::string file = fmt::format("sprites/{}.png", name);
    Sprite sprite;
    sprite.source = Assets::Get().Cached<Source>(file, [&] {
        auto source = std::make_shared<Source>(Source{.name = std::string(name)});
        if (Assets::Get().Exists(file)) {
            source->unreadFile = file;
        } else {
            source->shape = ShapeNamed(name);
        }
        return source;
    });
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    // Looks for picture files only, so the name of a shape in a sheet gives an empty sprite.
    return Assets::Get().Exists(fmt::format("sprites/{}.png", name)) ? Named(name) : Sprite();
}

Sprite Sprite::FromBytes(std::string_view bytes) {
    Sprite sprite;
    if (auto picture = Decode(bytes)) sprite.source = std::make_shared<Source>(Source{.picture = std::move(picture)});
    return sprite;
}

bool Sprite::operator==(const Sprite& other) const {
    // Compares the shared source, not what it holds: two sprites made separately from equal shapes
    // differ, and two empty ones are equal.
    return source == other.source;
}

std::string_view Sprite::name() const {
    return source ? source->name : std::string_view();
}

const Picture* Sprite::picture() const {
    if (!source) return nullptr;
    if (!source->unreadFile.empty()) {
        // Taking the file name out first means one attempt only. A file that fails is logged once,
        // and later calls return null without reading again.
        const std::string file = std::exchange(source->unreadFile, {});
        if (Assets::Get().Exists(file)) source->picture = Decode(Assets::Get().Read(file));
        if (!source->picture) LogError("{}: is not a picture", file);
    }
    return source->picture ? &*source->picture : nullptr;
}

const UiShape* Sprite::shape() const {
    return source && source->shape ? &*source->shape : nullptr;
}

// An object describes a shape in place, while null and empty text give no sprite. Other text is a
// name, and an unknown one throws.
void ReadValue(const Json& json, Sprite& sprite) {
    if (json.IsObject()) {
        UiShape shape;
        ReadValue(json, shape);
        sprite = Sprite(shape);
    } else {
        sprite = json.IsNull() || json.AsString().empty() ? Sprite() : Sprite::Named(json.AsString());
    }
}

}  // namespace vantoria
