#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vantoria {

class Json;
struct Picture;
struct UiShape;

// What an Image shows: a picture or a shape. A cheap value, and empty by default.
//
// "icons/gold" names the picture sprites/icons/gold.png. Where there is no such file, "kit/tile" names the shape
// "tile" of sprites/kit.json. A field may also hold a shape written out in place.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const UiShape& shape);

    // Throws an Error when nothing has that name. The picture itself is read when it is first shown.
    static Sprite Named(std::string_view name);
    // The picture of that name; empty when there is none.
    static Sprite Find(std::string_view name);
    // From the bytes of a PNG, JPEG or WebP file; empty when they are none.
    static Sprite FromBytes(std::string_view bytes);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite& other) const;

    // Empty for a sprite that was not found by name.
    std::string_view name() const;
    const Picture* picture() const;
    const UiShape* shape() const;

private:
    struct Source;
    std::shared_ptr<Source> source;
};

void ReadValue(const Json& json, Sprite& sprite);

}  // namespace vantoria
