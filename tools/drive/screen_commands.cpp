/*
 * Gives scripts commands to press, release, tap and poke buttons by name, to wait for a button or
 * a scene, and to list what the screen shows. A press looks the button up among the visible ones,
 * picks a point on it and reports a touch there as a finger would, then runs a frame so that the
 * game sees it. The press, release, tap and poke commands share one Hand, so a finger put down by
 * one command can be lifted by a later one.
 */
#include "drive/buttons.h"
#include "drive/driver.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/element_list.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace vantoria::drive {
namespace {

// Clear of the ids that scripts give their own fingers.
constexpr int kFirstFinger = 1000;

// The name, the label or an action will do, and an action also goes by what follows its first dot:
// "Next" finds "Tutorial.Next". An action without a dot is compared whole, as npos + 1 wraps round
// to 0.
bool IsCalled(const VisibleButton& button, std::string_view what) {
    const auto isAction = [what](std::string_view action) {
        return action == what || action.substr(action.find('.') + 1) == what;
    };
    return button.name == what || button.label == what || std::ranges::any_of(button.actions, isAction);
}

VisibleButton Pressable(const std::string& what, int index) {
    const auto button = FindButton(what, index);
    if (!button) throw Error("there is no button \"{}\"", what);
    if (!button->enabled()) throw Error("\"{}\" is {}", what, button->isCovered ? "covered" : "disabled");
    return *button;
}

// The fingers that are down on buttons.
class Hand {
public:
    explicit Hand(Driver& driver) : driver(driver) {}

    // At the button's free middle, or anywhere on it. A script taps as a player who means it: not so soon after a
    // button in that place changed that the game would take it for a double tap.
    void Press(const std::string& what, int index, bool isAnywhere = false) {
        // Fingers are kept under the words that the script used, so a button pressed by its name
        // cannot be released by its label.
        if (held.contains(what)) throw Error("\"{}\" is held already", what);
        const auto pointOn = [&](const VisibleButton& button) {
            return isAnywhere ? FingerPointOn(button, random) : button.tapPoint;
        };
        Vec2 point = pointOn(Pressable(what, index));
        // Each turn looks the button up again after a frame: one that moves is followed, and one
        // that goes away or gets covered meanwhile ends the command with an error. With isAnywhere
        // a new random point is drawn as well.
        while (UiSystem::Get().pointers().IgnoresTapAt(point)) {
            driver.RunFrames(1);
            point = pointOn(Pressable(what, index));
        }
        // Every press takes a new id, so no two fingers of this hand are ever confused.
        const Finger finger = held[what] = {nextId++, point};
        Input::Get().ReportTouch(finger.id, TouchPhase::Began, finger.point);
        driver.RunFrames(1);
    }

    void Release(const std::string& what) {
        // Lifts where the finger came down, even if the button has moved or gone since, as the
        // button is not looked up again.
        const auto finger = held.extract(what);
        if (!finger) throw Error("\"{}\" is not held", what);
        Input::Get().ReportTouch(finger.mapped().id, TouchPhase::Ended, finger.mapped().point);
        driver.RunFrames(1);
    }

private:
    struct Finger {
        int id = 0;
        Vec2 point;
    };

    Driver& driver;
    std::map<std::string, Finger> held;
    int nextId = kFirstFinger;
    Random random;
};

Json ToJson(Rect rect) {
    return Json::Array{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

Json DescribeScreen(Words&) {
    Json::Array buttons, texts;
    for (const VisibleButton& button : VisibleButtons()) {
        buttons.push_back(Json::Object{{"name", button.name},
                                       {"label", button.label},
                                       {"action", button.actions.empty() ? "" : button.actions.front()},
                                       {"enabled", button.enabled()},
                                       {"rect", ToJson(button.rect)}});
    }
    for (const VisibleText& text : VisibleTexts()) {
        texts.push_back(
            Json::Object{{"name", text.name}, {"text", text.text}, {"fits", text.fits}, {"rect", ToJson(text.rect)}});
    }
    return Json::Object{{"buttons", buttons}, {"texts", texts}};
}

void Until(Driver& driver, Words& words) {
    const bool isScene = words.Choice({"button", "scene"}) == 1;
    const std::string what = words.Text();
    const float seconds = words.Number();
    // A button has to be enabled as well as visible, and a scene has to have finished loading, so
    // the script can go on with either at once.
    const auto isThere = [&] {
        if (isScene) return World::Get().sceneName() == what && !World::Get().isLoadingScene();
        const auto button = FindButton(what);
        return button && button->enabled();
    };
    if (!driver.RunUntil(isThere, seconds)) throw Error("\"{}\" did not come within {} s", what, seconds);
}

}  // namespace

// Draws random points in the button's rectangle until one is taken by the button itself. A point
// on another button nested in this one is drawn again, up to 20 times, after which the usual tap
// point has to do.
Vec2 FingerPointOn(const VisibleButton& button, Random& random) {
    constexpr int kTries = 20;
    PointerRouter& pointers = UiSystem::Get().pointers();
    for (int i = 0; i < kTries; ++i) {
        const Vec2 point = button.rect.min() + button.rect.size() * Vec2{random.Value(), random.Value()};
        const Object* taker = pointers.PressableAt(point);
        if (taker && taker == button.object.get()) return point;
        // A button laid on this one is pressed there, by design.
        const bool isOtherButton = taker && taker->Get<Selectable>() && taker->IsWithin(*button.object);
        // Anything else on top, or nothing that takes a press at all, is an error that names what
        // was hit.
        if (!isOtherButton) {
            const Object* hit = UiSystem::Get().elements().HitTest(point);
            throw Error("\"{}\" at {:.0f},{:.0f} does not take the finger: {} does", button.name, point.x, point.y,
                        hit ? hit->name : "nothing");
        }
    }
    return button.tapPoint;
}

std::optional<VisibleButton> FindButton(std::string_view what, int index) {
    std::vector<VisibleButton> buttons = VisibleButtons();
    std::erase_if(buttons, [what](const VisibleButton& button) { return !IsCalled(button, what); });
    // The index counts the uncovered buttons first, each group in its old order. With a covered, a
    // free and another free match, index 0 is the first free one and index 2 the covered one.
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](const VisibleButton& button) { return !button.isCovered; });
    if (index < 0 || index >= std::ssize(buttons)) return std::nullopt;
    return buttons[index];
}

void AddScreenCommands(Driver& driver) {
    // The commands outlive this call, so they own the hand together. The driver is held by
    // reference and has to outlive them.
    const auto hand = std::make_shared<Hand>(driver);
    const auto press = [hand](Words& words) {
        std::string what = words.Text();
        hand->Press(what, words.empty() ? 0 : words.Integer());
        return what;
    };
    driver.Add("press", [press](Words& words) {
        press(words);
        return Json();
    });
    driver.Add("release", [hand](Words& words) {
        hand->Release(words.Text());
        return Json();
    });
    driver.Add("tap", [hand, press](Words& words) {
        // The press runs first, being the argument, and takes at least a frame before the finger
        // lifts.
        hand->Release(press(words));
        return Json();
    });
    driver.Add("poke", [hand](Words& words) {
        const std::string what = words.Text();
        hand->Press(what, words.empty() ? 0 : words.Integer(), true);
        hand->Release(what);
        return Json();
    });
    driver.Add("until", [&driver](Words& words) {
        Until(driver, words);
        return Json();
    });
    driver.Add("screen", DescribeScreen);
}

}  // namespace vantoria::drive
