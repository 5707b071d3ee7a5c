#pragma once

#include "engine/scene/type.h"

namespace vantoria {

// The place of a mission banner. It keeps the banner hidden, as the display's objective panel says it all.
class MIssionInfomer : public Component {
public:
    static inline Ref<MIssionInfomer> ins;

    Ref<Object> RectTr;

    static void Describe(Type<MIssionInfomer>& type) { type.Field("RectTr", &MIssionInfomer::RectTr); }

    void UpdateMissioninfo(std::string_view, Color) {}
    void Testt(std::string_view) {}

private:
    void OnCreate() override { ins = this; }
    void OnStart() override { RectTr->SetActive(false); }
};

}  // namespace vantoria
