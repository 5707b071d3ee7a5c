#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantoria {

// The dialect of word lists: a quoted field may hold commas and line breaks, and "[Newline]" is a line break.
// Fields past the last column are dropped.
std::vector<std::map<std::string, std::string>> ReadWordList(std::string_view text);

// The dialect of spreadsheets: one row a line, "<br>" and "<c>" for a line break and a comma, and numbers as numbers.
struct CSVReader {
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    static std::vector<Row> ReadText(std::string_view text);
    // A missing asset has no rows.
    static std::vector<Row> Read(std::string_view assetPath);
    static void BasicInformationLoader(std::string_view assetPath) { Read(assetPath); }
};

}  // namespace vantoria
