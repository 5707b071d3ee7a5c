// Monkey: the things it does.
#include "battle/director/gm.h"
#include "combat/actors/destroyable.h"
#include "data/balance.h"
#include "data/user.h"
#include "drive/monkey.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "foundation/game_manager.h"

namespace vantoria::drive {
namespace {

constexpr int kTappingFinger = 0, kSecondFinger = 1, kFirstHeldFinger = 2, kMostHeldFingers = 2;

constexpr const char* kKeys[] = {"Return", "Space", "Shift", "Backspace", "Up", "Down", "Left", "Right", "W",
                                 "A",      "S",     "D",     "C",         "E",  "F",    "Q",    "R"};
constexpr const char* kTexts[] = {"Ace",   "에이스", "{0}{", "\\'%s<b>",
                                  "\" \"", "😀é",     "-1",   "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr const char* kSizes[] = {"1280x720", "1280x720", "1920x1080", "2400x1080", "1024x768", "720x1280", "320x180"};
constexpr const char* kServices[] = {"store", "ads", "signin", "games", "cloud", "review", "analytics", "network"};
constexpr int kHour = 3600, kDay = 24 * kHour;
constexpr int kClockJumps[] = {-kDay, 30, 600, kHour, kDay, 40 * kDay};
constexpr int kFortunes[] = {0, 15, 3000, 200'000, 50'000'000};
// Or a battle would end at its first pause.
constexpr float kReluctanceToLeave = 0.004F;

std::string NameOf(const VisibleButton& button) {
    return button.actions.empty() ? button.name : button.name + ':' + button.actions.front();
}

bool EndsTheBattle(const VisibleButton& button) {
    const auto ends = [](std::string_view action) { return action == "GM.ToLobby" || action == "GM.Restart"; };
    return std::ranges::any_of(button.actions, ends);
}

// One of the items, each with a chance that goes by its weight; none when they all weigh nothing.
auto* DrawLots(Random& random, const auto& items, const auto& weightOf) {
    decltype(&*std::begin(items)) drawn = nullptr;
    float total = 0;
    for (const auto& item : items) {
        const float weight = std::invoke(weightOf, item);
        total += weight;
        if (random.Value() * total < weight) drawn = &item;
    }
    return drawn;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        float weight;
    };
    static constexpr Habit kHabits[] = {{&Monkey::TapButton, 340},      {&Monkey::TapButtonTwice, 50},
                                        {&Monkey::TapTwoButtons, 50},   {&Monkey::TapAnywhere, 60},
                                        {&Monkey::TapText, 40},         {&Monkey::Drag, 70},
                                        {&Monkey::HoldOrLift, 60},      {&Monkey::PressKey, 80},
                                        {&Monkey::TypeText, 20},        {&Monkey::Tilt, 10},
                                        {&Monkey::PressBack, 25},       {&Monkey::Wait, 100},
                                        {&Monkey::LeaveAndReturn, 6},   {&Monkey::Resize, 8},
                                        {&Monkey::JumpClock, 10},       {&Monkey::BreakOrMendService, 15},
                                        {&Monkey::RestartGame, 1},      {&Monkey::Fly, 12},
                                        {&Monkey::StrikeSomething, 50}, {&Monkey::ChangeFortune, 5}};
    (this->*DrawLots(random, kHabits, &Habit::weight)->act)();
}

void Monkey::TapButton() {
    Tap(PointOnButton());
}

// 100 ms apart, as a hasty finger does: that may do what one tap does, but never pays twice.
void Monkey::TapButtonTwice() {
    const auto money = [] {
        return User::ins ? std::pair{User::ins->GetRewardableSq(Balance::ID_GOLD),
                                     User::ins->GetRewardableSq(Balance::ID_RUBY)}
                         : std::pair{0, 0};
    };
    const Vec2 point = PointOnButton();
    const auto before = money();
    Tap(point);
    Do("wait 0.067");
    const auto between = money();
    Tap(point);
    if (before != between && between != money()) Fail("a double tap paid twice");
}

// Both fingers come down in one frame, and lift in the next.
void Monkey::TapTwoButtons() {
    const Vec2 first = PointOnButton(), second = PointOnButton();
    Note("both at once");
    Input::Get().ReportTouch(kSecondFinger, TouchPhase::Began, second);
    Touch(kTappingFinger, "down", first);
    Input::Get().ReportTouch(kSecondFinger, TouchPhase::Ended, second);
    Touch(kTappingFinger, "up", first);
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

// Words that say "tap" are tapped, and so are the others.
void Monkey::TapText() {
    const std::vector<VisibleText> texts = VisibleTexts();
    if (texts.empty()) return TapAnywhere();
    const VisibleText& text = random.Pick(texts);
    Note("on the words " + text.name);
    Tap(PointWithin(text.rect));
}

void Monkey::Drag() {
    constexpr int kMoves = 4;
    const Vec2 from = OneIn(2) ? PointOnButton() : AnyPoint(), to = AnyPoint();
    Touch(kTappingFinger, "down", from);
    for (int i = 1; i <= kMoves; ++i) Touch(kTappingFinger, "move", glm::mix(from, to, static_cast<float>(i) / kMoves));
    Touch(kTappingFinger, "up", to);
}

// The finger stays down while other things happen, and may lift on another screen than it came down on.
void Monkey::HoldOrLift() {
    const int finger = kFirstHeldFinger + random.Range(0, kMostHeldFingers);
    if (!heldFingers.contains(finger)) return Touch(finger, "down", heldFingers[finger] = PointOnButton());
    if (OneIn(3)) return Touch(finger, "move", heldFingers[finger] = AnyPoint());
    Touch(finger, "up", heldFingers.extract(finger).mapped());
}

void Monkey::PressKey() {
    const std::string key = random.Pick(kKeys);
    if (heldKeys.insert(key).second) {
        Do(fmt::format("key {} down", key));
        if (OneIn(4)) return;
    }
    heldKeys.erase(key);
    Do(fmt::format("key {} up", key));
}

void Monkey::TypeText() {
    Do(fmt::format("type {}", random.Pick(kTexts)));
}

void Monkey::Tilt() {
    const Vec3 pull = random.InsideUnitSphere();
    Do(fmt::format("tilt {:.2f} {:.2f} {:.2f}", pull.x, pull.y, pull.z));
}

void Monkey::PressBack() {
    Do("back");
}

// Mostly for a moment, and now and then for as long as an advertisement or a count-down takes.
void Monkey::Wait() {
    Do(fmt::format("wait {:.2f}", random.Range(0.0F, OneIn(10) ? 4.0F : 0.5F)));
}

void Monkey::LeaveAndReturn() {
    heldFingers.clear();
    heldKeys.clear();
    Do("background");
    if (OneIn(2)) OneIn(2) ? JumpClock() : Wait();
    Do("foreground");
}

void Monkey::Resize() {
    Do(fmt::format("resize {}", random.Pick(kSizes)));
}

void Monkey::JumpClock() {
    Do(fmt::format("clock {}", random.Pick(kClockJumps)));
}

// Two at most fail at a time, or little would be seen of those that work.
void Monkey::BreakOrMendService() {
    if (random.Range(0, 2) < std::ssize(failingServices)) {
        for (const std::string& service : std::exchange(failingServices, {})) Do(fmt::format("fail {} off", service));
    } else {
        Do(fmt::format("fail {} on", *failingServices.insert(random.Pick(kServices)).first));
    }
}

void Monkey::RestartGame() {
    heldFingers.clear();
    heldKeys.clear();
    ++restarts;
    Do("restart");
    for (const std::string& service : failingServices) Do(fmt::format("fail {} on", service));
}

void Monkey::Fly() {
    if (!GM::ins) return Wait();
    LetGo();
    Do(fmt::format("fly {}", random.Range(1, 10)));
}

// Random flying would seldom see a battle's later steps or its end.
void Monkey::StrikeSomething() {
    std::vector<Destroyable*> targets = World::Get().FindAll<Destroyable>();
    const bool sparesThePlayer = !OneIn(8);
    std::erase_if(targets,
                  [&](const Destroyable* each) { return !each->IsAlive() || (each->isLocal && sparesThePlayer); });
    if (!GM::ins || targets.empty() || Time::timeScale() == 0) return TapButton();

    Destroyable& target = *random.Pick(targets);
    Note("strike " + target.object().name);
    DmgInfo hit;
    hit.dmg = target.hpS->m * random.Range(0.2F, 3.0F);
    Guarded(&target, [&] { target.OnHit(hit); });
    driver.RunFrames(1);
}

// Nor would it get far in the campaign, or afford much.
void Monkey::ChangeFortune() {
    if (World::Get().sceneName() != kLobbyScene || !User::ins) return Wait();
    User& user = *User::ins;
    const std::string_view ids[] = {Balance::ID_GOLD, Balance::ID_RUBY, Balance::ID_XP};
    const std::string id(random.Pick(ids));
    const int quantity = random.Pick(kFortunes);
    Note(fmt::format("own {} {}", quantity, id));
    user.EnableStages(std::min(user.GetStage() + random.Range(0, 12), Statics::TotalStageCnt));
    user.UpdateUserStar();
    user.UpdateRewardableSq(id, quantity, GameCaculate::Replace, Rewardable::S::kNoSlot);
    VantoriaEvent::MoneyChanged();
    driver.RunFrames(1);
}

void Monkey::Touch(int finger, std::string_view phase, Vec2 point) {
    Do(fmt::format("touch {} {} {:.1f} {:.1f}", finger, phase, point.x, point.y));
}

void Monkey::Tap(Vec2 point) {
    Touch(kTappingFinger, "down", point);
    Touch(kTappingFinger, "up", point);
}

void Monkey::LetGo() {
    for (const auto& [finger, point] : std::exchange(heldFingers, {})) Touch(finger, "up", point);
    for (const std::string& key : std::exchange(heldKeys, {})) Do(fmt::format("key {} up", key));
}

// A mouse that is held can leave the window.
Vec2 Monkey::AnyPoint() {
    constexpr float kBeyondTheEdge = 0.02F;
    const auto share = [this] { return random.Range(-kBeyondTheEdge, 1 + kBeyondTheEdge); };
    return Vec2(Screen::Get().size()) * Vec2{share(), share()};
}

// As a finger lands: anywhere on what it shows, its words and edges as well as its free middle. On the way home it
// aims, as a lost player would.
Vec2 Monkey::PointOnButton() {
    const std::vector<VisibleButton> buttons = VisibleButtons();
    const VisibleButton* chosen = DrawLots(random, buttons, [this](const VisibleButton& b) { return AppealOf(b); });
    if (!chosen) return AnyPoint();
    ++tapsByButton[NameOf(*chosen)];
    Note("at " + chosen->name);
    return isHomeward || OneIn(3) ? chosen->tapPoint : PointWithin(chosen->rect);
}

Vec2 Monkey::PointWithin(const Rect& rect) {
    return rect.min() + rect.size() * Vec2{random.Value(), random.Value()};
}

float Monkey::AppealOf(const VisibleButton& button) const {
    if (!button.enabled()) return 0;
    const auto taps = tapsByButton.find(NameOf(button));
    const float novelty = taps == tapsByButton.end() ? 1 : 1 / (1 + std::sqrt(static_cast<float>(taps->second)));
    if (!EndsTheBattle(button)) return novelty;
    return isHomeward ? 1 : novelty * kReluctanceToLeave;
}

}  // namespace vantoria::drive
