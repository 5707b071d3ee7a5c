#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vantoria {

// The stack of short notices at the top of the battle, the newest first.
class UiSequential : public Component {
public:
    enum class Type { Notice, Warning };

    static inline Ref<UiSequential> ins;

    static void Describe(vantoria::Type<UiSequential>& type);

    // A notice that repeats the newest line on screen punches that line again instead of stacking a copy.
    void Add(Type type, std::string_view msg);

private:
    void OnCreate() override;
    void OnDisable() override;
    bool IsNewest(Type type, std::string_view msg) const;
    void Punch(Object& line);
    void StepDown();

    std::map<Type, Ref<Object>> ps;  // The line templates.
    std::vector<Ref<Object>> inss;
    // The newest line's kind and its fade, which a repeat of it starts over.
    Type newestType = Type::Notice;
    RoutineHandle newestFade;
};

}  // namespace vantoria
