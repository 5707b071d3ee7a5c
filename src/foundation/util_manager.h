#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// The words that a nickname must not contain.
class UtilManager : public Component {
public:
    static inline Ref<UtilManager> Instance;

    std::string taBadWord;  // The path of a CSV asset with the column "word".
    std::vector<std::string> badWords;

    static void Describe(Type<UtilManager>& type);

    void Init();
    // Anywhere in the text, in any case of letters.
    bool IsExistBadWord(std::string_view text) const;

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
