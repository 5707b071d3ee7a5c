// Turns one recipe of art/ into the standard files that the engine reads. The build runs it once for each recipe.
#include <map>

#include "bake/job.h"
#include "engine/core/error.h"

int main(int argc, char** argv) {
    using namespace vantoria::bake;
    if (argc != 4) {
        fmt::print(stderr, "usage: vantoria-bake ART_FOLDER RECIPE BAKED_FOLDER\n");
        return 2;
    }
    const Job job{argv[1], argv[2], argv[3]};
    const std::map<std::string, void (*)(const Job&)> bakers = {
        {"models", BakeModel}, {"terrain", BakeTerrain}, {"sprites", BakeSprite}, {"sounds", BakeSound}};
    try {
        const auto baker = job.recipe.empty() ? bakers.end() : bakers.find(job.recipe.begin()->string());
        if (baker == bakers.end()) throw vantoria::Error("lies in no folder that is baked");
        baker->second(job);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}: {}\n", job.source().string(), error.what());
        return 1;
    }
}
