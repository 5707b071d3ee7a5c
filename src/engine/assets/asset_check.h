#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace vantoria {

class Object;

// What `--check-assets` hands to each rule. A component's own problems are filed under its file and path.
class AssetCheck {
public:
    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args) {
        Report(fmt::format(format, std::forward<Args>(args)...));
    }
    // Gives the condition back, so that a rule can stop at what later ones depend on.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        if (!holds) Fail(format, std::forward<Args>(args)...);
        return holds;
    }

    // The scene as a template, whose children are its roots. Throws when it cannot be loaded.
    const Object& Scene(std::string_view name);
    // Every scene and every template that loaded, but for those that are only there to be used by others.
    const std::vector<const Object*>& trees() const { return trees_; }

    // Loads everything, applies every rule and gives the problems, a line each.
    static std::vector<std::string> Run();

private:
    void LoadScenes();
    void LoadTemplates();
    void Report(std::string problem);
    void ReportAll(const std::vector<std::string>& found);
    void CheckTree(const Object& object, const std::string& file);

    std::string where;
    std::vector<std::string> problems;
    std::vector<const Object*> trees_;
    std::vector<std::string> files;  // Of each tree.
    std::vector<std::pair<std::string, const Object*>> scenes;
};

}  // namespace vantoria
