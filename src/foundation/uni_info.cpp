/*
 * Finds interface texts by an objective or a text key in a table read from JSON through the asset
 * cache. Both Title functions go through TitleOr and differ only in the suffix that marks a
 * missing key. Icons never touch the table, since their sprite path is built from the key's own
 * text.
 */
#include "foundation/uni_info.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "foundation/jlang.h"

namespace vantoria {
namespace {

constexpr const char* kTableFile = UniInfo::kTableFile;

struct Table {
    std::map<StepType, JLang::Data> objectives;
    std::map<std::string, JLang::Data> texts;

    static void Describe(Type<Table>& type) {
        type.Field("objectives", &Table::objectives);
        type.Field("texts", &Table::texts);
    }
};

// The result points into the cached table, so it is good only while the cache keeps that table.
// Null means that the key has no entry.
const JLang::Data* FindTitle(const UniInfo::Key& key) {
    const auto load = [] { return std::make_shared<Table>(ReadRecord<Table>(Assets::Get().ReadJson(kTableFile))); };
    const Table& table = *Assets::Get().Cached<Table>(kTableFile, load);
    const auto find = [](const auto& titles, const auto& wanted) {
        const auto found = titles.find(wanted);
        return found == titles.end() ? nullptr : &found->second;
    };
    const auto* objective = std::get_if<StepType>(&key);
    // The map's default comparison takes only std::string, so the view is copied into one for the
    // lookup.
    return objective ? find(table.objectives, *objective) : find(table.texts, std::string(get<std::string_view>(key)));
}

std::string KeyText(const UniInfo::Key& key) {
    const auto* objective = std::get_if<StepType>(&key);
    return std::string(objective ? EnumName(*objective) : get<std::string_view>(key));
}

std::string TitleOr(const UniInfo::Key& key, std::string_view v0, const char* missingSuffix) {
    const JLang::Data* title = FindTitle(key);
    if (!title) return KeyText(key) + missingSuffix;
    // With v0 "5", "Clear [v0]" becomes "Clear 5". With an empty v0 the placeholder stays in the
    // text.
    return v0.empty() ? JLang::Get(*title) : ReplaceAll(JLang::Get(*title), "[v0]", v0);
}

}  // namespace

std::string UniInfo::Title(Key key, std::string_view v0) {
    return TitleOr(key, v0, " - 딕셔너리에 없음...");
}

Sprite UniInfo::Icon(std::string_view key) {
    return Sprite::Find(fmt::format("UniInfos/{}", key));
}

std::string UniInfoStatic::Title(UniInfo::Key key, std::string_view v0) {
    return TitleOr(key, v0, " - 딕셔너리에 없음");
}

// No entry has a description.
std::string UniInfoStatic::Desc(UniInfo::Key key, std::string_view) {
    return FindTitle(key) ? "" : "딕셔너리에 없음...";
}

Sprite UniInfoStatic::Icon(UniInfo::Key key) {
    return UniInfo::Icon(KeyText(key));
}

}  // namespace vantoria
