/*
 * Feeds ReadCategoryFor one small catalogue with a single app swapped in per case, and checks
 * whether that app is listed for the given country.
 */
#include "sdk/more/catalogue.h"

#include <gtest/gtest.h>

namespace vantoria::Kelvro {
namespace {

TEST(Catalogue, AnAppIsListedByItsCountryRules) {
    // An allow list admits a country found anywhere in its text, minding case: kr is listed by
    // "kr2" but not by "KR". Under "all" the deny list decides. The asking app's own id, "self",
    // is left out.
    const struct {
        const char *id, *allowed, *denied, *country;
        bool isListed;
    } cases[] = {
        {"other", "kr|jp", "", "kr", true},  {"other", "kr|jp", "", "us", false}, {"other", "kr|jp", "", "", false},
        {"other", "KR", "", "kr", false},    {"other", "kr2", "kr", "kr", true},  {"other", "all", "empty", "", true},
        {"other", "all", "kr", "kr", false}, {"other", "all", "kr", "us", true},  {"other", "all", "kr", "", false},
        {"self", "all", "", "kr", false},    {"empty", "all", "", "kr", false},
    };
    Json file = Json::Parse(R"({"DENY_APPID": "banned|barred", "RATE": "5", "BG_IMG_URL_ROW": "a", "GOTIT_IMG_URL": "b",
        "ICONBACK_IMG_URL": "c", "MORE_IMG_URL": "d", "START_IMG_URL": "e", "X_IMG_URL": "f"})");
    for (const auto& c : cases) {
        const Json app = Json::Object{{"AOS_PACKAGE", c.id},
                                      {"IMG_URL", "icon"},
                                      {"AOS_ALLOW_CONTRY_CODE", c.allowed},
                                      {"AOS_DENY_CONTRY_CODE", c.denied}};
        file.Set("PACKAGE", Json::Array{app});
        EXPECT_EQ(ReadCategoryFor(file, {"self", c.country}).value().apps.size(), c.isListed)
            << c.id << " allowed " << c.allowed << " denied " << c.denied << " in " << c.country;
    }
    // An asking app named in DENY_APPID gets no category at all, rather than an empty one.
    EXPECT_FALSE(ReadCategoryFor(file, {"barred", "kr"}));
}

}  // namespace
}  // namespace vantoria::Kelvro
