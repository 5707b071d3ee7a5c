/*
 * Builds one shader text by walking its includes depth first, with one set of names shared by the
 * whole walk.
 */
#include "engine/render/shader_source.h"

#include <set>
#include <sstream>

#include "engine/assets/assets.h"

namespace vantoria {
namespace {

constexpr std::string_view kInclude = "#include \"";

void Append(const std::string& file, std::set<std::string>& included, std::string& source) {
    // Noted before it is read, so files that include each other come to an end.
    if (!included.insert(file).second) return;
    std::istringstream lines(Assets::Get().Read("shaders/" + file));
    int number = 1;
    source += "#line 1\n";  // So that the compiler counts lines as each file does.
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            Append(line.substr(kInclude.size(), line.find('"', kInclude.size()) - kInclude.size()), included, source);
            line = fmt::format("#line {}", number + 1);
        }
        source += line + '\n';
    }
}

}  // namespace

std::string ReadShaderSource(std::string_view name) {
    std::set<std::string> included;
    std::string source;
    Append(fmt::format("{}.glsl", name), included, source);
    return source;
}

}  // namespace vantoria
