/*
 * Declares the channels through which distant parts of the program tell each other of changes,
 * each with a static function that raises it. The channels are inline static members, so the whole
 * program shares one of each. Events only announce, while OnSpawnCrew is a request whose answer
 * goes back to the caller.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/request.h"

namespace vantoria {

// A declaration is enough here because the channels pass these types only by reference or pointer,
// so this header does not need their definitions.
class Actor;
class Flight;

// The kinds of reward that can wait to be claimed.
enum class NewType { None, RankReward, StarReward, TimeAttackReward };

// How screens and managers that do not hold each other learn of changes:
// `VantoriaEvent::OnMoneyChanged.Subscribe(*this, &TopBar::Redraw)`. A subscription ends with its owner.
struct VantoriaEvent {
    // An event without parameters says only that something happened, so a subscriber has to read
    // the new state itself.
    static inline Event<> OnCompleteTerms;
    static inline Event<> OnCompleteGDPR;
    // The flight is passed by reference: a subscriber gets the object itself and must not count on
    // it living longer than the call.
    static inline Event<Flight&> OnChangeFlight;
    static inline Event<Flight&> OnSelectFlight;
    static inline Event<> OnEquipFlightPart;
    static inline Event<> OnUpdateConsumable;
    static inline Event<> OnMoneyChanged;
    static inline Event<> OnUserInfoChanged;
    static inline Event<> OnUpdateFlightInfo;
    static inline Event<> OnUpdateCrewSlot;
    static inline Event<> OnEndCount;
    static inline Event<Actor&> OnActorDestroy;
    // Takes a crew index and answers with a pointer that can be null, so callers of SpawnCrew must
    // test it before use.
    static inline Request<Flight*, int> OnSpawnCrew;
    static inline Event<NewType> OnUpdateNew;
    static inline Event<> OnGetRandomSupply;

    static void CompleteTerms() { OnCompleteTerms.Raise(); }
    static void CompleteGDPR() { OnCompleteGDPR.Raise(); }
    static void ChangeFlight(Flight& shown) { OnChangeFlight.Raise(shown); }
    static void SelectFlight(Flight& selected) { OnSelectFlight.Raise(selected); }
    static void EquipFlightPart() { OnEquipFlightPart.Raise(); }
    static void UpdateConsumable() { OnUpdateConsumable.Raise(); }
    static void MoneyChanged() { OnMoneyChanged.Raise(); }
    static void UserInfoChanged() { OnUserInfoChanged.Raise(); }
    static void UpdateFlightInfo() { OnUpdateFlightInfo.Raise(); }
    static void UpdateCrewSlot() { OnUpdateCrewSlot.Raise(); }
    static void EndCount() { OnEndCount.Raise(); }
    static void ActorDestroy(Actor& actor) { OnActorDestroy.Raise(actor); }
    // None outside time attack.
    static Flight* SpawnCrew(int idx) { return OnSpawnCrew.Raise(idx); }
    static void UpdateNew(NewType type) { OnUpdateNew.Raise(type); }
    static void GetRandomSupply() { OnGetRandomSupply.Raise(); }
};

// This has the same shape as VantoriaEvent. The event does not carry the new date.
struct SchedulerEvent {
    static inline Event<> OnChangeDate;

    static void ChangeDate() { OnChangeDate.Raise(); }
};

}  // namespace vantoria
