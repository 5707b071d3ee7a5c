#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace vantoria {

struct HeightField;
using Heights = std::shared_ptr<const HeightField>;

// Begins to read the heights of the ground whose baked files start with `files` ("terrain/isles"). The plain samples
// baked beside the picture take a moment, and are read when first asked for; the picture, which takes some 40 ms, is
// decoded on a thread of its own, and is read whenever it stands apart from the samples or is newer than they are, as
// one that an artist put in its place or another asset folder overrides. Throws when there is no picture.
std::shared_future<Heights> ReadHeights(const std::string& files);

// What is wrong, when samples beside the picture do not hold its heights.
std::optional<std::string> CheckBakedHeights(const std::string& files);

}  // namespace vantoria
