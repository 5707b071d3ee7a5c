#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class Button;
class Image;
class Text;

// A popup with a yes and a no.
class UiPopup : public Component {
public:
    struct Data {
        std::string title, desc, ok, cancel;
        Sprite okIcon, cancelIcon;
        std::string price;
        Sprite priceIcon;
        std::function<void()> actOnOk, actOnCancle;
        bool useHide = true;  // Whether the yes button closes the popup. The no button always does.
        float duration = 0;   // Real seconds after which it closes itself; never when 0.
    };

    Ref<Object> rt;  // What is shown and hidden.
    Data data;

    static void Describe(Type<UiPopup>& type);

    virtual void Show(Data shown);
    virtual void Hide();
    void OnClick_ok();
    void OnClick_cancle();

protected:
    void HideAfterDuration();
};

// A message under a title or over a price. It has a no button only when the yes button does something.
class UiPopupAlert : public UiPopup {
public:
    Ref<Text> txt_title, txt_desc, txt_price, txt_no, txt_yes;
    Ref<Image> img_price_icon;
    Ref<Button> btn_no, btn_yes;

    static void Describe(Type<UiPopupAlert>& type);

    void Show(Data shown) override;

private:
    void ShowPrice();
};

class UiPopupToast : public UiPopup {
public:
    Ref<Text> txt_title;

    static void Describe(Type<UiPopupToast>& type);

    void Show(Data shown) override;
};

// The scene's popups, by what they are for.
class UiPopupManager : public Component {
public:
    enum class Type { Alert, Respawn };

    static inline Ref<UiPopupManager> ins;

    std::map<Type, Ref<UiPopup>> popups;

    static void Describe(vantoria::Type<UiPopupManager>& type);

    // Both throw for a type that has no popup.
    void ShowPopup(Type type, UiPopup::Data data) { PopupOf(type).Show(std::move(data)); }
    void HidePopup(Type type) { PopupOf(type).Hide(); }

private:
    void OnCreate() override { ins = this; }
    UiPopup& PopupOf(Type type) const;
};

}  // namespace vantoria
