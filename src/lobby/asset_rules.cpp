/*
 * Holds the checks that lobby screens share for their object trees. Each reports through
 * AssetCheck and changes nothing.
 */
#include "lobby/asset_rules.h"

#include "engine/assets/asset_check.h"
#include "engine/scene/component.h"

namespace vantoria {

void RequireRootBelow(AssetCheck& check, const Component& screen, const Object* root) {
    const Object& holder = screen.object();
    check.Require(holder.activeSelf(), "a screen's own object must be active");
    // The holder itself is refused as root, because hiding it would switch off the screen's own
    // object.
    check.Require(root && root != &holder && root->IsWithin(holder), "a screen's root must lie below its object");
}

void RequireActiveAtLoad(AssetCheck& check, const Object& object) {
    // The topmost object stands for the scene itself.
    for (const Object* each = &object; each->parent(); each = each->parent()) {
        // Each inactive ancestor gets its own message, so one object can be reported several
        // times.
        check.Require(each->activeSelf(), "{} must be active at load, but {} is off", object.name, each->name);
    }
}

void RequireRowTemplate(AssetCheck& check, const Object* row, const Object* rowRoot) {
    // The checks below dereference both, so a missing one ends the rule here.
    if (!check.Require(row && rowRoot, "a list needs a row template and a row root")) return;
    check.Require(!row->activeSelf(), "the row template \"{}\" must be inactive", row->name);
    check.Require(!row->IsWithin(*rowRoot), "the row template \"{}\" must lie outside its row root", row->name);
}

}  // namespace vantoria
