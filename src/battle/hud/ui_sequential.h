#pragma once

#include <map>

#include "engine/scene/component.h"

namespace vantoria {

// The stack of short notices at the top of the battle, the newest first.
class UiSequential : public Component {
public:
    enum class Type { Notice, Warning };

    static inline Ref<UiSequential> ins;

    static void Describe(vantoria::Type<UiSequential>& type);

    void Add(Type type, std::string_view msg);

private:
    void OnCreate() override;
    void OnDisable() override;
    void FadeOutLater(Object& line);
    void StepDown();

    std::map<Type, Ref<Object>> ps;  // The line templates.
    std::vector<Ref<Object>> inss;
};

}  // namespace vantoria
