/*
 * Reads the two kinds of catalogue file into plain values. FindCategoryAddress looks up the app's
 * category in the main index and yields that category's address; ReadCategoryFor reads the file
 * found there and keeps what suits the audience. An Error from a helper gives up the whole file,
 * while an empty result means that nothing is offered.
 */
#include "sdk/more/catalogue.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace vantoria::Kelvro {
namespace {

constexpr size_t kMostApps = 200;

// The result refers into the given Json and must not outlive it.
const std::string& TextAt(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (!value.IsString()) throw Error("\"{}\" is missing", key);
    return value.AsString();
}

bool IsBlank(std::string_view value) {
    return value.empty() || value == "empty";
}

bool IsRule(std::string_view countries) {
    return !IsBlank(countries) && countries != "all";
}

bool Lists(std::string_view countries, std::string_view country) {
    // Just the first two characters count, so "KR" matches "KR-11"; case matters.
    const auto matches = [&](std::string_view code) { return code.substr(0, 2) == country.substr(0, 2); };
    return std::ranges::any_of(Split(countries, '|'), matches);
}

// An allow list wins, and the deny list is then not looked at. With allowed "KR|US", "KR" passes
// and "JP" does not; with only denied "CN", "JP" passes. An unknown country fails under either
// rule.
bool IsOfferedIn(std::string_view country, std::string_view allowed, std::string_view denied) {
    if (IsRule(allowed)) return !country.empty() && Lists(allowed, country);
    if (IsRule(denied)) return !country.empty() && !Lists(denied, country);
    return true;
}

int ReadViewRate(const Json& rate) {
    if (rate.IsNumber()) return rate.AsInt();
    const std::optional<int> parsed = rate.IsString() ? ParseInt(rate.AsString()) : std::nullopt;
    if (!parsed) throw Error("\"RATE\" is not a whole number");
    return *parsed;
}

std::vector<std::string> ReadDecorations(const Json& file, bool isUpright) {
    std::vector<std::string> addresses;
    // MoreManager::getIconlist reads these by position, so the order must match MoreEtcImgInfo.
    // Only the background depends on the orientation.
    for (const char* key : {isUpright ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                            "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        if (TextAt(file, key).empty()) throw Error("\"{}\" is empty", key);
        addresses.push_back(TextAt(file, key));
    }
    return addresses;
}

std::vector<Category::App> ReadApps(const Json& entries, const Audience& audience) {
    if (!entries.IsArray()) throw Error("\"PACKAGE\" is missing");
    const std::string platform = audience.isIos ? "IOS" : "AOS";
    std::vector<Category::App> apps;
    for (const Json& entry : entries.AsArray()) {
        Category::App app{TextAt(entry, audience.isIos ? "iOS_APPID" : "AOS_PACKAGE"), TextAt(entry, "IMG_URL")};
        const std::string& allowed = TextAt(entry, platform + "_ALLOW_CONTRY_CODE");
        const std::string& denied = TextAt(entry, platform + "_DENY_CONTRY_CODE");
        // Leaves out blank entries and the asking app itself. This comes after all four texts were
        // read, so an entry that lacks a key still rejects the file.
        if (IsBlank(app.id) || IsBlank(app.iconAddress) || app.id == audience.appId) continue;
        if (IsOfferedIn(audience.country, allowed, denied)) apps.push_back(std::move(app));
    }
    // Counts the apps left after filtering, not the entries in the file.
    if (apps.size() > kMostApps) throw Error("it lists more than {} apps", kMostApps);
    return apps;
}

}  // namespace

std::optional<std::string> FindCategoryAddress(const Json& mainIndex, const std::string& appId) {
    const std::string& category = TextAt(mainIndex["APPS"], appId);
    if (category.starts_with("none")) return std::nullopt;
    const std::string& address = TextAt(mainIndex["CATEGORYS"], category);
    return address.starts_with("none") ? std::nullopt : std::optional(address);
}

std::optional<Category> ReadCategoryFor(const Json& file, const Audience& audience) {
    // Comes first, so a denied app gets no Error for oddities further on in the file.
    if (std::ranges::count(Split(TextAt(file, "DENY_APPID"), '|'), audience.appId) > 0) return std::nullopt;
    Category category;
    category.viewRate = ReadViewRate(file["RATE"]);
    category.decorationAddresses = ReadDecorations(file, audience.isUpright);
    category.apps = ReadApps(file["PACKAGE"], audience);
    return category;
}

}  // namespace vantoria::Kelvro
