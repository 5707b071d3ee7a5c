#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

namespace vantoria {

class Button;
class ElementList;
class Object;
struct Element;
struct Touch;

// Follows every finger and bound key from press to release, and tells the elements that they concern.
class PointerRouter {
public:
    explicit PointerRouter(ElementList& elements) : elements(elements) {}

    void Update();

    // Buttons sign in while they are enabled, so that looking for bound keys needs no walk through the interface.
    void Add(Button& button) { buttons.push_back(&button); }
    void Remove(Button& button) { std::erase(buttons, &button); }

    // The object that a touch at that pixel would press.
    Object* PressableAt(Vec2 point);
    // A pixel at which a finger would press the element; none when it is covered.
    std::optional<Vec2> ReachablePoint(const Element& element);
    // Whether a finger that came down there now would click nothing, as the second tap of a double tap.
    bool IgnoresTapAt(Vec2 point);

private:
    struct Press {
        PointerEvent event;
        Vec2 start;
        std::string key;  // Empty for a finger.
        Ref<Object> pressed, dragged;
        bool isDragging = false;
        bool mayClick = true;
    };

    // Where a finger last clicked: a second tap there soon after clicks nothing, on that control or on one that has
    // taken its place.
    struct Click {
        Ref<Object> object;
        Rect bounds;  // As it was on the screen.
        Vec2 point;
        double time = -1e9;
    };

    enum class SecondTap { No, OnTheSame, OnAnother };

    SecondTap SecondTapAt(const Object& pressed, Vec2 point) const;
    void UpdateHover();
    void Follow(const Touch& touch);
    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 position);
    void End(Press press, bool mayClick);
    void PressBoundButtons();
    void PressWithKey(const std::string& key);
    void ReleaseFinishedPresses();

    ElementList& elements;
    std::vector<Button*> buttons;
    std::vector<Press> presses;
    Click lastClick;
};

}  // namespace vantoria
