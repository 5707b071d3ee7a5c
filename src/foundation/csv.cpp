/*
 * Reads comma-separated text into one map per line, keyed by the column names of the first line.
 * ReadWordList keeps all values as strings and allows line breaks within quotes, by swapping
 * separators for markers before it splits. ReadText splits first and respects quotes only for
 * commas, then turns each field into a whole number, a fraction or text.
 */
#include "foundation/csv.h"

#include "engine/assets/assets.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace vantoria {
namespace {

// Drops the quotes, and hides the commas and line breaks between them from the splitting that follows.
std::string HideQuotedSeparators(std::string_view text) {
    std::string hidden;
    // The field "b,c" in quotes becomes b[comma]c without them. A quote that is never closed ends
    // the loop, and the rest of the text is kept unchanged.
    for (size_t open = text.find('"'); open != text.npos; open = text.find('"')) {
        const size_t close = text.find('"', open + 1);
        if (close == text.npos) break;
        const std::string content(text.substr(open + 1, close - open - 1));
        hidden.append(text, 0, open).append(ReplaceAll(ReplaceAll(content, ",", "[comma]"), "\n", "[newline]"));
        text.remove_prefix(close + 1);
    }
    return hidden.append(text);
}

std::vector<std::string_view> SplitOutsideQuotes(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // A comma with an odd number of quotes after it lies inside a quoted field. In 1,"a,b",2 the
    // commas have 2, 1 and 0 quotes ahead, so only the first and the last split.
    auto quotesAhead = std::ranges::count(line, '"');
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotesAhead;
        if (line[at] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    // Adds the last field, which no comma ends. Even an empty line thus yields one field, and
    // ReadText can rely on front().
    fields.push_back(line.substr(start));
    return fields;
}

CSVReader::Value ValueOf(std::string_view field) {
    std::string text = ReplaceAll(std::string(Trim(field, "\"")), "\\", "");
    text = ReplaceAll(ReplaceAll(text, "<br>", "\n"), "<c>", ",");
    // The whole number is tried first, so 12 becomes an int and 1.5 a float. The quotes are gone
    // by now, so a quoted number becomes a number too.
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto fraction = ParseFloat(text)) return *fraction;
    return text;
}

}  // namespace

std::vector<std::map<std::string, std::string>> ReadWordList(std::string_view text) {
    // Turning [Newline] into a real break comes first: inside quotes it is hidden and later
    // restored as part of the value, but outside them it ends the row.
    const std::string plain = HideQuotedSeparators(ReplaceAll(std::string(text), "[Newline]", "\n"));
    std::vector<std::string_view> lines = Split(plain, '\n');
    std::erase(lines, "");
    if (lines.empty()) return {};

    const std::vector<std::string_view> columns = Split(lines.front(), ',');
    std::vector<std::map<std::string, std::string>> rows;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> fields = Split(line, ',');
        auto& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and fields beyond the last column
        // are dropped.
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) {
            // The markers may turn back into separators only now that the splitting is done.
            row[std::string(Trim(columns[i]))] =
                ReplaceAll(ReplaceAll(std::string(Trim(fields[i])), "[comma]", ","), "[newline]", "\n");
        }
    }
    return rows;
}

std::vector<CSVReader::Row> CSVReader::ReadText(std::string_view text) {
    // A two-character line ending leaves an empty line, which is skipped like any other.
    const std::string plain = ReplaceAll(std::string(text), "\r", "\n");
    // Quotes do not protect a line break here; a value gets one by writing <br>.
    const std::vector<std::string_view> lines = Split(plain, '\n');
    if (lines.size() <= 1) return {};

    const std::vector<std::string_view> columns = SplitOutsideQuotes(lines.front());
    std::vector<Row> rows;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> fields = SplitOutsideQuotes(line);
        // An empty first field skips the whole line, even when later fields are filled: ,5,6 gives
        // no row.
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) {
            // Column names are used as they stand, with any spaces or quotes, unlike in
            // ReadWordList.
            row[std::string(columns[i])] = ValueOf(fields[i]);
        }
    }
    return rows;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view assetPath) {
    return ReadText(Assets::Get().Exists(assetPath) ? Assets::Get().Read(assetPath) : "");
}

}  // namespace vantoria
