#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace vantoria {

class Text;

// One row of a toast stack.
class LICVNTSequential : public Component {
public:
    virtual void SetData(const std::any& data) = 0;

private:
    friend class UiVNTSequential;

    RoutineHandle fade, slide;
};

// Shows the text that it is given.
class LICToastSequential : public LICVNTSequential {
public:
    Ref<Text> txtMsg;

    static void Describe(Type<LICToastSequential>& type);

    void SetData(const std::any& data) override;
};

// A stack of toasts. The newest appears at its origin, the older ones slide up, and each fades after a while.
class UiVNTSequential : public Component {
public:
    Ref<LICVNTSequential> prefab;
    float fadeDelay = 1;
    std::vector<Ref<LICVNTSequential>> childs;  // Newest first.

    static void Describe(Type<UiVNTSequential>& type);

    void Add(const std::any& data);
    void Clear();

private:
    void OnCreate() override { prefab->object().SetActive(false); }
    void FadeOut(LICVNTSequential& row);
    void SlideTo(LICVNTSequential& row, int place);
    void Return(LICVNTSequential& row);
};

// The scene's toast stacks, by what they are for.
class UISequentialManager : public Component {
public:
    enum class Type { Toast };

    static inline Ref<UISequentialManager> ins;

    std::map<Type, Ref<UiVNTSequential>> sequentials;

    static void Describe(vantoria::Type<UISequentialManager>& type);

    // Throws for a type that has no stack.
    void Show(Type type, const std::any& data);

private:
    void OnCreate() override;
};

}  // namespace vantoria
