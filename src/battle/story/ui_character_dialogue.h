#pragma once

#include <functional>

#include "data/balance.h"

namespace vantoria {

class CanvasGroup;
class Image;
class Text;

// The box in which the characters speak, a line at a time.
class UiCharacterDialogue : public Component {
public:
    static inline Ref<UiCharacterDialogue> ins;

    static void Describe(Type<UiCharacterDialogue>& type);

    // Takes the place of a dialogue that is still running, whose callback is dropped.
    void Show(const Balance::DialogueStep& step, std::function<void()> callback = {});
    void Show() { root->SetActive(true); }
    void Hide();
    void StartDialogue();
    void SetDialogue(int stepIdx, float startDelay, float endDelay);
    void NextDialogue();
    void EndDialogue();
    void SkipDialogue() { EndDialogue(); }
    void OnClickSkip() { SkipDialogue(); }

private:
    void OnCreate() override;
    void Blank();
    Routine PlayLine(Balance::DialogueBalance line, float startDelay, float endDelay);

    Ref<Object> root;
    Ref<CanvasGroup> cg;
    Ref<Text> localizeName, txtMsg;
    Ref<Image> imgPeople;
    Balance::DialogueStep step;
    int stepIdx = 0;
    bool isLock = false;  // The line is still appearing.
    bool isEnd = true;
    std::function<void()> callback;
};

}  // namespace vantoria
