#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vantoria {

class Animator;
class UiToggleGroup;

class IUiToggleGroup {
public:
    virtual void OnToggleOn(int idx) = 0;
    virtual void OnToggleOff(int idx, bool isAllTglOff) = 0;

protected:
    ~IUiToggleGroup() = default;
};

// One tab of a group. Its animator, if it has one, plays "Highlighted" while it is on and "Normal" while it is off.
class UiToggle : public Component, public PointerListener {
public:
    bool isOn = false;
    Ref<Animator> anim;
    Ref<UiToggleGroup> group;  // The nearest one above it when not given.

    static void Describe(Type<UiToggle>& type);

    void Toggle(bool on);
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { Toggle(isOn); }
    Ref<UiToggleGroup> FindGroup() const;
    void CheckAsset(AssetCheck& check) const;
};

// Keeps one of its toggles on, and tells its listener about each of them at every change.
class UiToggleGroup : public Component {
public:
    int activeIdx = 0;
    bool isTglOffOnClickSameTgl = false;
    Ref<Object> listner;  // Has a component that is an IUiToggleGroup.
    std::vector<Ref<UiToggle>> tgls;

    static void Describe(Type<UiToggleGroup>& type);

    void OnToggle(UiToggle& toggle);
    void ToggleOn(int idx) { OnToggle(*tgls.at(idx)); }
    void ToggleOffAll();

private:
    IUiToggleGroup& listener() const;
    void CheckAsset(AssetCheck& check) const;
};

// Shows the panel that belongs to the toggle that is on.
class UiTogglePanel : public Component, public IUiToggleGroup {
public:
    struct Panel {
        Ref<Object> root, liRoot;
        Ref<Object> liP;  // The template of its list's rows.

        static void Describe(Type<Panel>& type);
    };

    Ref<Object> rt_root;
    std::vector<Panel> panels;

    static void Describe(Type<UiTogglePanel>& type);

    virtual void Show() { rt_root->SetActive(true); }
    virtual void Hide() { rt_root->SetActive(false); }
    void OnToggleOn(int idx) override { panels.at(idx).root->SetActive(true); }
    void OnToggleOff(int idx, bool) override { panels.at(idx).root->SetActive(false); }

protected:
    void OnCreate() override;
};

}  // namespace vantoria
