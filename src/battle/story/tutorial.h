#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

class Text;

struct TutorialStep {
    std::vector<Ref<Object>> activeObjects;
    Ref<Object> trTarget;  // What the marker goes to, if anything.
    std::string msg;       // A term.

    static void Describe(Type<TutorialStep>& type);
};

// Walks the player through a screen while the clock stands still. Its object's name is its id in the save.
class Tutorial : public Component {
public:
    // What is to happen, once, when the next tutorial ends. It is dropped when its owner is gone by then.
    struct EndCallback {
        Ref<const Tracked> owner;
        std::function<void()> call;
    };

    static inline EndCallback OnEndTutorial;

    static void Describe(Type<Tutorial>& type);

    void Next();
    void Show(const TutorialStep& step);
    void End();
    Routine ILock(float delay);

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;

    Ref<Object> rootObject, rootMsg, objTarget;
    Ref<Text> localizeMsg;
    std::vector<TutorialStep> tutorialSteps;
    size_t stepsShown = 0;
    bool isPause = true;
    bool isLock = false;
};

// Creates the tutorials that the player has not finished.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> ins;

    void Show(const std::string& id);
    // Only the first of them that is unfinished.
    void Show(std::span<const Ref<Tutorial>> tutorials);

private:
    void OnCreate() override;
    bool IsShowing(std::string_view id) const;
};

// Offers its tutorials whenever its screen opens.
class TutorialController : public Component {
public:
    static void Describe(Type<TutorialController>& type);

private:
    void OnEnable() override;

    std::vector<Ref<Tutorial>> tutorials;
};

}  // namespace vantoria
