#pragma once

// The catalogue's two kinds of file. They come from the network: whatever is missing or odd throws an Error.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace vantoria::Kelvro {

// Who is asking.
struct Audience {
    std::string appId, country;
    bool isIos = false;
    bool isUpright = false;
};

// What a category file has for that audience. Addresses lack their file ending.
struct Category {
    struct App {
        std::string id, iconAddress;
    };

    static constexpr size_t kDecorationCount = 6;

    int viewRate = 0;
    std::vector<std::string> decorationAddresses;
    std::vector<App> apps;
};

// Nothing from either when the catalogue is not offered to this app.
std::optional<std::string> FindCategoryAddress(const Json& mainIndex, const std::string& appId);
std::optional<Category> ReadCategoryFor(const Json& file, const Audience& audience);

}  // namespace vantoria::Kelvro
