#pragma once

#include "bake/models/model.h"
#include "bake/models/palette.h"

namespace vantoria::bake::models {

// Builds the parts of model recipes; docs/models.md tells their fields.
class PartBuilder {
public:
    // The folder holds the shared parts, which a recipe uses as "file/name".
    explicit PartBuilder(std::filesystem::path sharedFolder) : sharedFolder(std::move(sharedFolder)) {}

    // `base` is worked on together with the part's own shape: a wreck starts from the whole vehicle.
    Model Build(const Recipe& part, const Palette& outerPalette, Model base = {});

private:
    Model BuildShared(const Recipe& use, const Palette& palette);

    std::filesystem::path sharedFolder;
    std::map<std::string, Recipe> sharedFiles;
    std::vector<std::string> partsInUse;
};

}  // namespace vantoria::bake::models
