/*
 * Loads every scene and template, runs the checks of each component in them and then the
 * registry's rules, and returns the problems found. Failures are caught piece by piece, so one
 * broken asset does not keep the rest from being checked. The member where holds the place being
 * checked, and Report puts it before each problem.
 */
#include "engine/assets/asset_check.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/scene/registry.h"

namespace vantoria {
namespace {

// The problems that the work throws, if any.
std::vector<std::string> Attempt(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const AssetError& error) {
        // An AssetError brings a list of problems, while any other exception counts as one.
        return error.problems;
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace

std::vector<std::string> AssetCheck::Run() {
    AssetCheck check;
    check.LoadScenes();
    check.LoadTemplates();
    for (size_t i = 0; i < check.trees_.size(); ++i) check.CheckTree(*check.trees_[i], check.files[i]);
    // The rules belong to no single component, so their problems must not carry the last one's
    // place.
    check.where.clear();
    for (const auto& rule : Registry::Get().rules()) check.ReportAll(Attempt([&] { rule(check); }));
    return check.problems;
}

void AssetCheck::LoadScenes() {
    for (const std::string& file : Assets::Get().List("scenes", ".json")) {
        ReportAll(Attempt([&] {
            // If the scene fails to build, neither list grows, so trees_ and files keep matching
            // by index. The name is the bare file name: "scenes/a.json" gives "a".
            trees_.push_back(&Scene(std::filesystem::path(file).stem().string()));
            files.push_back(file);
        }));
    }
}

// A template that others use may refer to what only they supply, so it is checked where it is used. Which ones those
// are is only known once all have been tried.
void AssetCheck::LoadTemplates() {
    Templates& templates = Templates::Get();
    std::map<std::string, std::vector<std::string>> faults;
    for (const std::string& path : templates.List("")) faults[path] = Attempt([&] { templates.Load(path); });
    for (const auto& [path, found] : faults) {
        // Faults of a template that others use are dropped here, as it is checked as part of its
        // users.
        if (templates.IsUsed(path)) continue;
        ReportAll(found);
        if (!found.empty()) continue;
        trees_.push_back(&templates.Load(path));
        files.push_back(fmt::format("templates/{}.json", path));
    }
}

const Object& AssetCheck::Scene(std::string_view name) {
    const auto known = std::ranges::find(scenes, name, [](const auto& scene) { return scene.first; });
    if (known != scenes.end()) return *known->second;
    const Object& scene = Templates::Get().BuildScene(name, true);
    // Kept only once it is built, so later calls share one scene, while a failed build is tried
    // again.
    scenes.emplace_back(name, &scene);
    return scene;
}

void AssetCheck::CheckTree(const Object& object, const std::string& file) {
    for (const auto& component : object.components()) {
        where = fmt::format("{}: {}: {}: ", file, object.path(), component->type().name);
        // Each component has its own attempt, so a check that throws does not stop its siblings or
        // children.
        ReportAll(Attempt([&] { component->type().RunChecks(*component, *this); }));
    }
    for (const Object* child : object.children()) CheckTree(*child, file);
}

void AssetCheck::Report(std::string problem) {
    problem.insert(0, where);
    // Compared with the place included, so the same fault in two places is listed twice, and a
    // repeat in one place once.
    if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(std::move(problem));
}

void AssetCheck::ReportAll(const std::vector<std::string>& found) {
    for (const std::string& problem : found) Report(problem);
}

}  // namespace vantoria
