/*
 * Tests the lobby around the hangar: buying and choosing planes, the crew, the plane list, the
 * camera, the quit question and the layout. Taps go through a LobbyVisit, while money, experience
 * and owned planes are often put straight into the save first. Planes are named by their place in
 * the balance list, which is also the order of the rows in the lobby. Where a result has to last,
 * the visit comes back before the save is read, so the checks see what was stored.
 */
#include <gtest/gtest.h>

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/core/number_text.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hub/lic_flight.h"
#include "lobby/hub/lobby_manager.h"
#include "support/lobby_visit.h"
#include "support/owned.h"

namespace vantoria {
namespace {

constexpr int kXpForEveryPlane = 1000000;

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<VehicleRecord>>& planes) {
    std::vector<std::string> ids;
    for (const auto& plane : planes) ids.push_back(plane->id);
    return ids;
}

Flight& Plane(int place) {
    // at throws for a place outside the list, so a shortened list fails clearly.
    return *Balance::ins->playerFlights().at(place);
}

const std::string& IdOf(int place) {
    return Plane(place).s->id;
}

// The place in the list of the first plane after the starting one that passes the test.
int FirstPlace(const std::function<bool(const std::string& id)>& isWanted) {
    // Starts at 1 because place 0 is the plane the player begins with.
    for (int place = 1; place < std::ssize(Balance::ins->playerFlights()); ++place) {
        if (isWanted(IdOf(place))) return place;
    }
    // FAIL can't be used in a function that returns a value, so the failure is recorded and a
    // valid place is returned to let the test run on.
    ADD_FAILURE() << "no plane in the list is fit for this test";
    return 1;
}

std::string Tap(int place) {
    return fmt::format("tap li_plane {}", place);
}

using Ids = std::vector<std::string>;

TEST(Lobby, APlaneIsBoughtOnceUnlockedAndThenSelected) {
    LobbyVisit play;
    const std::string starting = User::ins->s.vehicleSs.front()->id;
    const int locked = FirstPlace([](const std::string& id) { return !Balance::ins->CheckUnlock("f", id); });
    // The other plane costs at least 1000, so that its price has digits to group. It must differ
    // from the locked one, as both are bought.
    const int grand =
        FirstPlace([&](const std::string& id) { return id != IdOf(locked) && Balance::BuyRq(id).q() >= 1000; });
    // Enough for both planes and an upgrade. The refusal below is therefore due to the lock and
    // not to a lack of gold.
    play.Own("gold", 10000 + Balance::BuyRq(IdOf(locked)).q() + Balance::BuyRq(IdOf(grand)).q());
    play.Do("tap btn_hangar; " + Tap(locked));
    EXPECT_FALSE(play.Try("tap btn_buyFlight"));
    EXPECT_TRUE(play.Shows("Unlocks at"));

    play.Own("xp", kXpForEveryPlane);
    play.Do(Tap(grand) + "; tap btn_buyFlight; wait 0.3");
    const double price = Balance::BuyRq(IdOf(grand)).q();
    // For a price of 1000 the grouped form is 1,000. The plain 1000 must not show anywhere,
    // neither on the button nor in the question.
    EXPECT_TRUE(play.Shows(GroupedText(price)) && !play.Shows(FixedText(price, 0)))
        << "the price and its question group the digits";
    play.Do("tap btn_yes");
    play.Do(Tap(locked) + "; tap btn_buyFlight; wait 0.3; tap btn_yes; tap btn_equipFlight");
    EXPECT_FALSE(play.Try("tap btn_equipFlight")) << "it is the selected one now";
    // The level a plane is sold with isn't assumed to be 1; the upgrade is measured against this
    // reading.
    const int levelAsSold = LobbyManager::ins->v->slots.front().part->s->l;
    play.Do("tap btn_slot0; wait 0.3; tap btn_upgrade");

    play.ComeBack();
    // One list holds the selected plane alone and the other those that are owned but not in use,
    // so choosing a plane moves records between the two.
    EXPECT_EQ(IdsOf(User::ins->s.vehicleSs), Ids{IdOf(locked)});
    EXPECT_EQ(IdsOf(User::ins->sl.vehicleSs), (Ids{IdOf(grand), starting}));
    EXPECT_EQ(LobbyManager::ins->v->object().name, IdOf(locked));
    EXPECT_EQ(LobbyManager::ins->v->slots.front().part->s->l, levelAsSold + 1);
    EXPECT_EQ(User::ins->GetVehicleS(starting)->partSs.front()->l, 1) << "each plane has parts of its own";
}

TEST(Lobby, ThePlaneBoughtIsTheOneThatWasPriced) {
    LobbyVisit play;
    const int gold = 10000 + Balance::BuyRq(IdOf(1)).q();
    play.Own("gold", gold);
    play.Own("xp", kXpForEveryPlane);
    play.Do("tap btn_hangar; tap li_plane 1; tap btn_buyFlight; wait 0.3");
    EXPECT_FALSE(play.Try("tap li_plane 3")) << "the popup blocks the list";
    // Changes the shown plane from code, since the popup blocks taps on the list. The confirmation
    // must still buy plane 1, at the price that was asked.
    VantoriaEvent::ChangeFlight(Plane(11));
    play.Do("tap btn_yes");
    EXPECT_EQ(IdsOf(User::ins->sl.vehicleSs), Ids{IdOf(1)});
    EXPECT_EQ(Owned("gold"), gold - Balance::BuyRq(IdOf(1)).q());
}

TEST(Lobby, TheCrewIsAsLargeAsItsSlotsAndNeverHoldsTheMainPlane) {
    LobbyVisit play;
    User::ins->ChangeVehicle(*Plane(1).s);
    User::ins->ChangeVehicle(*Plane(2).s);
    LobbyManager::ins->isTimeAttackMode = true;
    play.Do("tap btn_hangar");
    EXPECT_FALSE(play.Try("tap btn_equipCrew"));

    // There is one place in the crew, so the second plane is turned away and the list still holds
    // just the first.
    play.Do("tap li_plane 1; tap btn_equipCrew; tap li_plane 2; tap btn_equipCrew; wait 0.3");
    EXPECT_TRUE(play.Shows("Slot is full."));
    EXPECT_EQ(User::ins->sl.crewIds, Ids{IdOf(1)});

    // Taking plane 1 out frees the place for plane 2. After coming back, plane 2 can't be equipped
    // as the main plane while it serves in the crew.
    play.Do("back; tap li_plane 1; tap btn_unequipCrew; tap li_plane 2; tap btn_equipCrew");
    play.Do("tap btn_hpA; wait 0.3; tap btn_equipItem");
    play.ComeBack();
    EXPECT_EQ(User::ins->sl.crewIds, Ids{IdOf(2)});
    play.Do("tap btn_hangar; tap li_plane 2");
    EXPECT_FALSE(play.Try("tap btn_equipFlight"));
}

TEST(Lobby, TheListFirstOpensOnTheSelectedPlaneWhereverThatIs) {
    LobbyVisit play;
    // Puts a copy in the save rather than the design's own record, so later changes to the
    // player's plane don't reach the design. The lobby is then entered again to read it.
    User::ins->s.vehicleSs = {Plane(11).s->Duplicate()};
    play.Reenter();
    play.Do("tap btn_hangar; wait 0.3");
    for (const LICFlight* row : World::Get().FindAll<LICFlight>()) {
        // Rows are numbered from 1, so the plane at place 11 has row 12. Just that row may carry
        // the mark.
        EXPECT_EQ(row->imgChanged->object().isActive(), row->idx == 12) << row->idx;
    }
    EXPECT_TRUE(play.Try("tap 12")) << "its row is scrolled into view";
}

TEST(Lobby, ADragTurnsTheCameraWithinItsLimitsUnlessItBeginsOnAButton) {
    LobbyVisit play;
    const Orbit& orbit = LobbyManager::ins->orbit;
    // This drag begins on a button and ends far away. The camera must ignore it for its whole
    // length, not merely while the finger is over the button.
    play.Do("touch 0 down 100 80; wait 0.1; touch 0 move 640 600; wait 0.1; touch 0 up 640 600; wait 0.1");
    EXPECT_EQ(orbit.camAngX, 0);
    EXPECT_LT(orbit.camAngY, 2);

    play.Do("touch 0 down 500 250; wait 0.1; touch 0 move 800 550; wait 0.1");
    // The drag of 300 pixels each way turns the camera about 50 degrees sideways, but the tilt
    // stops at its limit of 10. Moving up again ends at the other limit, -20. Being limits, these
    // are compared exactly, while the sideways angle gets some leeway.
    EXPECT_EQ(orbit.camAngX, 10);
    EXPECT_NEAR(orbit.camAngY, 50, 3);
    play.Do("touch 0 move 800 200; wait 0.1");
    EXPECT_EQ(orbit.camAngX, -20);
}

TEST(Lobby, TheBackKeyOnTheFirstScreenAsksBeforeTheGameQuits) {
    LobbyVisit play;
    // With the store open the first back just closes it. The question comes up on the next one,
    // when nothing else is left to close.
    play.Do("tap btn_store; wait 0.3; back; wait 0.3");
    EXPECT_FALSE(play.Shows("Quit the game?"));

    play.Do("back; wait 0.3");
    EXPECT_TRUE(play.Shows("Quit the game?"));
    EXPECT_FALSE(play.Try("tap btn_hangar"));
    // Back answers the open question with no, the same as the cancel button.
    play.Do("back; wait 0.3");
    EXPECT_FALSE(play.Shows("Quit the game?"));
    play.Do("back; wait 0.3; tap btn_cancel; wait 0.3");
    EXPECT_FALSE(Device::Get().wantsToQuit());

    play.Do("back; wait 0.3");
    // Try is used for its effect alone and its result is dropped; whether the tap worked is judged
    // by the device's wish to quit.
    play.Try("tap btn_quit");
    EXPECT_TRUE(Device::Get().wantsToQuit());
}

TEST(Lobby, TheHubAndTheHangarHoldInEveryLanguageAndWindow) {
    // The windows have the shapes 16:9, 20:9 and 4:3, and both languages are tried in the
    // narrowest, where text has the least room.
    for (const char* options : {"--size 1280x720 --language en", "--size 1600x720 --language ko",
                                "--size 960x720 --language en", "--size 960x720 --language ko"}) {
        SCOPED_TRACE(options);
        LobbyVisit play(options);
        // Ten digits that still fit a 32-bit int give the counters nearly the widest text they can
        // have to show.
        play.Own("gold", 2000000000);
        play.Own("ruby", 2000000000);
        play.Own("hpA", 9999);
        EXPECT_EQ(play.Blemishes(), "");

        play.Do("tap btn_hangar");
        for (int place = 0; place < std::ssize(Balance::ins->playerFlightIds); ++place) {
            VantoriaEvent::ChangeFlight(Plane(place));
            EXPECT_EQ(play.Blemishes(), "");
            // The plane is given to the player after its check, so each one is looked at before
            // this loop has handed it over.
            User::ins->ChangeVehicle(*Plane(place).s);
        }
        for (const char* slot : {"btn_slot0", "btn_slot1", "btn_slot3", "btn_slot5"}) {
            // Chosen again for each slot, so that the parts set to level 98 belong to the plane
            // being shown. One below the limit, the level is at its widest and there is still an
            // upgrade to price.
            VantoriaEvent::ChangeFlight(Plane(11));
            for (const auto& part : LobbyManager::ins->v->s->partSs) part->l = 98;
            play.Do(std::string("tap ") + slot);
            for (const Ref<VehiclePart>& part : UiFlightPartSelectorNew::ins->parts) {
                // Called directly instead of tapped, so that parts further down the list are
                // checked without scrolling to them.
                UiFlightPartSelectorNew::ins->OnClickLis(*part);
                EXPECT_EQ(play.Blemishes(), "");
            }
        }
        play.Do("tap btn_hpC");
        EXPECT_EQ(play.Blemishes(), "");
    }
}

}  // namespace
}  // namespace vantoria
