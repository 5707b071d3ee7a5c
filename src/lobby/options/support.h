#pragma once

#include "engine/ui/sprite.h"
#include "lobby/hub/screens.h"

namespace vantoria {

class Image;
class RectTransform;

// Puts the short user id on the clipboard, and says so.
void CopyUserId();

// The way to the maker's support, and to what support has granted.
class UISupport : public LobbyScreen {
public:
    Ref<Object> rootLoading;
    Ref<Text> txtUserId;

    static void Describe(Type<UISupport>& type);

    void Show();
    void Hide();
    void OnClickUserIdCopy() { CopyUserId(); }
    void OnClickContactUs();
    void OnClickCheckSupport();

private:
    void OnCreate() override { Hide(); }
    void OnStart() override;
    void TakeAnswer(std::string_view answer);

    bool isAsking = false;
};

// Pages that each put one part of a picture in the spotlight.
class UIHelp : public LobbyScreen {
public:
    struct Data {
        Sprite spBg;
        Vec3 maskPos, maskScale{1};
        std::string msg;  // A term.

        static void Describe(Type<Data>& type);
    };

    Ref<Image> imgBg;
    Ref<RectTransform> trMask;
    Ref<Text> txtMsg, txtPage;
    Ref<Object> btnPrev, btnNext;
    std::vector<Data> datas;

    static void Describe(Type<UIHelp>& type);

    void Show();
    void OnClickPrev() { TurnTo(page - 1); }
    void OnClickNext() { TurnTo(page + 1); }

private:
    void OnCreate() override { Hide(); }
    void CheckPages(AssetCheck& check) const;
    void TurnTo(int wanted);

    int page = 0;
};

}  // namespace vantoria
