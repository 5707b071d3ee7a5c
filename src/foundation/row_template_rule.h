#pragma once

namespace vantoria {

class AssetCheck;

// The scene's pool goes by name alone, so two different row templates of one name would be handed each other's rows.
// A field holds a row template when it is named "prefab" or ends in "P", as "liP" does.
void CheckRowTemplateNames(AssetCheck& check);

}  // namespace vantoria
