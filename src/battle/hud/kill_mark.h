#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace vantoria {

class UiImageNumberItem;

// The tally of kills in time attack, where a run of marks collapses into one that stands for ten.
class KillMark : public Component {
public:
    static inline Ref<KillMark> ins;

    static void Describe(Type<KillMark>& type);

    void SetVisibleKillScore();
    void UpadateKillMark();
    void CompleteTask();

private:
    void OnCreate() override;
    void ReplaceRunWithTen();

    Ref<Object> KillMarkTenObject, objKillNumberItem;
    Ref<UiImageNumberItem> killNumberItem;
    std::vector<Ref<Object>> KillMarks;
    Binding onTenKills;
    int KillIndex = 0;
    size_t XIndex = 0;  // How many marks are tens.
};

}  // namespace vantoria
