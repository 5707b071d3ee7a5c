#pragma once

#include <optional>

#include "data/save_records.h"
#include "foundation/widgets/ui_alert_text.h"
#include "lobby/store/ticking.h"

namespace vantoria {

class Image;
class LICItem;
class PoolSystem;

// A button that hands out a series of gifts each day, with a wait before each one.
class TimedGift : public Ticking {
public:
    Ref<Image> imgBg;
    Ref<Object> imgGlow;  // Shown while a gift can be claimed.
    Ref<Text> txtTimer;
    Color defaultColor, getColor, endColor;

    static void Describe(Type<TimedGift>& type);

    void Init();
    void GetReward();

protected:
    enum class State { Waiting, Claimable, Ended };

    void OnEnable() override;

    Scheduler::S schedulerS;       // Until the day ends.
    Scheduler::S innerSchedulerS;  // Until the next gift.

private:
    void Tick() override;
    State state() const;
    void Redraw();

    virtual const GiftRecord& Progress() const = 0;
    // The seconds from the record's date to its gift; none after the day's last.
    virtual std::optional<int> WaitFor(const GiftRecord& progress) const = 0;
    virtual void StartNewDay() = 0;
    virtual void Draw(State state) = 0;
    virtual void Claim() = 0;

    bool isEnd = false;
};

class UiDailyReward : public TimedGift {
public:
    Ref<Object> imgEnd;
    Ref<Text> txtCaption;  // The first line of a count-down, in a smaller size than its clock.
    Ref<LICItem> lICItem;

    static void Describe(Type<UiDailyReward>& type);

private:
    const GiftRecord& Progress() const override;
    std::optional<int> WaitFor(const GiftRecord& progress) const override;
    void StartNewDay() override;
    void Draw(State state) override;
    void Claim() override;
    void ShowTimer(std::string_view shown);
};

// Shows what a supply drop can hold, and opens one for an advertisement.
class UIAlertRandomSupply : public UIAlertText {
public:
    Ref<PoolSystem> ps;
    Ref<Text> txtAvailableDaily;

    static void Describe(Type<UIAlertRandomSupply>& type);

    void SetUI();
    void ShowAd();

private:
    void Init() override;
};

class UIRandomSupply : public TimedGift {
public:
    Ref<Object> imgTimer;
    Ref<UIAlertRandomSupply> uiAlertRandomSupply;

    static void Describe(Type<UIRandomSupply>& type);

    void HandlerGetRandomSupply() { Init(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    const GiftRecord& Progress() const override;
    std::optional<int> WaitFor(const GiftRecord& progress) const override;
    void StartNewDay() override;
    void Draw(State state) override;
    void Claim() override { uiAlertRandomSupply->Show(); }
};

}  // namespace vantoria
