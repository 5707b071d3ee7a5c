/*
 * Tests the hangar, where planes are fitted with parts and consumables, by tapping through a
 * LobbyVisit and then comparing the save with what is shown. The tests set up money and levels
 * directly, then let taps do the buying, equipping and upgrading. Expected amounts are worked out
 * from the balance tables, so retuning a price doesn't break them, though part names and slot
 * numbers are fixed here. Two tests at the end check the workshop list and the text and bar
 * formatting of the stats.
 */
#include <gtest/gtest.h>

#include "battle/director/gm.h"
#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/templates.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hangar/stat_list.h"
#include "lobby/hangar/workshop.h"
#include "lobby/hub/lobby_manager.h"
#include "support/lobby_visit.h"
#include "support/owned.h"

namespace vantoria {
namespace {

// Looks at the selected plane alone and gives null for a part it doesn't own. The pointer is
// shared with the save, so writing through it changes the player's record. It is looked up anew
// for each use because a restart loads other records.
std::shared_ptr<PartRecord> SavedPart(std::string_view id) {
    for (const auto& part : User::ins->s.vehicleSs.front()->partSs) {
        if (part->id.content() == id) return part;
    }
    return nullptr;
}

float PowerOf(const Rewardable& weapon) {
    return StatStatic::Find(weapon.statSs, Stat::Type::Power)->c;
}

TEST(Hangar, APartIsBoughtEquippedUpgradedAndFlownAfterARestart) {
    LobbyVisit play;
    play.Own("gold", 5000);
    play.Do("tap btn_hangar; tap btn_slot0; wait 0.3; tap \"Gatling I\"; tap btn_buy");
    ASSERT_TRUE(SavedPart("gatling_1"));
    EXPECT_EQ(SavedPart("gatling_1")->si, -1) << "buying does not equip";

    play.Do("tap btn_select; tap btn_upgrade; tap btn_upgrade");
    EXPECT_TRUE(play.Shows("3/99"));
    // Buying gives level 1 and two upgrades lead to 3, priced from level 1 and from level 2. This
    // is worked out before the restart and compared with the loaded gold.
    const int paid = Balance::BuyRq("gatling_1").q() + Balance::UpgradeRq("gatling_1", 1).q() +
                     Balance::UpgradeRq("gatling_1", 2).q();

    play.Restart("--stage 0");
    play.Do("until scene 3_game 15; wait 0.1");
    // Flies in half-second steps until the player's plane exists, for 20 seconds at most.
    for (int tries = 0; tries < 40 && !GM::ins->lVehicle; ++tries) play.Do("fly 0.5");
    play.Do("wait 0.1");
    EXPECT_EQ(Owned("gold"), 5000 - paid);
    // Fitting the new gun pushed the old one out of the slot; -1 stands for a part that is owned
    // but not equipped.
    EXPECT_EQ(SavedPart("gun_1")->si, -1);
    const VehiclePart& gun = *GM::ins->lVehicle->PartsOn(HudButton::Weapon0).front();
    const Stat::S& designed = *StatStatic::Find(SavedPart("gatling_1")->p()->statSs, Stat::Type::Power);
    EXPECT_EQ(gun.s->id.content(), "gatling_1");
    // Level 1 has the designed value itself and each further level adds one step, so level 3 has
    // two.
    EXPECT_FLOAT_EQ(PowerOf(gun), designed.i + 2 * designed.add);
}

TEST(Hangar, APassivePartCountsOnceAndOnlyWhileItIsEquipped) {
    LobbyVisit play;
    play.Own("gold", 5000);
    // Reads through the manager each time, because choosing another plane in the list may change
    // which vehicle is shown.
    const auto hp = [] { return LobbyManager::ins->v->hpS->c; };
    const float bare = hp();
    play.Do("tap btn_hangar; tap btn_slot5; wait 0.3; tap btn_buy; tap btn_select");
    const Stat::S armour = *SavedPart("armour_1")->p()->statSs.front();
    EXPECT_FLOAT_EQ(hp(), bare + armour.i);

    // Going to another plane and back applies the parts again. The armour must then count once, at
    // level 2: its value plus one step.
    play.Do("tap btn_upgrade; tap li_plane 1; tap li_plane 0");
    EXPECT_FLOAT_EQ(hp(), bare + armour.i + armour.add);

    // Another part in the same slot takes the armour's place, and with it goes the whole bonus.
    play.Do("tap btn_slot5; wait 0.3; tap li_part 1; tap btn_buy; tap btn_select");
    EXPECT_FLOAT_EQ(hp(), bare);
}

TEST(Hangar, NothingIsSoldToThePoorOrPastTheLastLevel) {
    LobbyVisit play;
    play.Own("gold", 1);
    // With 1 gold both the upgrade and the purchase open something that back closes again. Gold,
    // level and ownership have to stay as they were.
    play.Do("tap btn_hangar; tap btn_slot0; wait 0.3; tap btn_upgrade; wait 0.3; back");
    play.Do("tap \"Gatling I\"; tap btn_buy; wait 0.3; back");
    EXPECT_EQ(Owned("gold"), 1);
    EXPECT_EQ(SavedPart("gun_1")->l, 1);
    EXPECT_FALSE(SavedPart("gatling_1"));

    play.Own("gold", 100000);
    // Set straight into the save to be one short of the limit. The one upgrade reaches 99, the
    // label turns to MAX and the button takes no more taps.
    SavedPart("gun_1")->l = 98;
    play.Do("tap btn_slot0; tap btn_upgrade");
    EXPECT_TRUE(play.Shows("MAX"));
    EXPECT_FALSE(play.Try("tap btn_upgrade"));
}

TEST(Hangar, TheSelectorServesOnlyASlotOfAnOwnedPlane) {
    LobbyVisit play;
    const auto isOpen = [] { return UiFlightPartSelectorNew::ins->root->isActive(); };
    play.Do("tap btn_hangar");
    EXPECT_FALSE(play.Try("tap btn_slot2")) << "the first plane has one missile slot";
    play.Do("tap btn_slot1");
    EXPECT_TRUE(isOpen());
    // The second plane isn't owned yet. Choosing it closes the open selector, and its slots don't
    // open a new one.
    play.Do("tap li_plane 1");
    EXPECT_FALSE(isOpen());
    play.Do("tap btn_slot1");
    EXPECT_FALSE(isOpen());

    play.Do("tap li_plane 0");
    // Gives the last slot a size that no part on offer fits. The selector must still open, with
    // nothing to choose or buy.
    LobbyManager::ins->v->slots.back().size = PartSize::HugeA;
    play.Do("tap btn_slot5; wait 0.3");
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(play.Try("tap li_part") || play.Try("tap btn_buy")) << "nothing fits";

    play.Do("back");
    EXPECT_FALSE(isOpen());
    // The hangar button can be tapped again just if this back left the hangar, as the one before
    // closed the selector alone.
    play.Do("back; tap btn_hangar");
}

TEST(Hangar, ConsumablesComeInTheirOwnPacksAndOneIsEquipped) {
    LobbyVisit play;
    const Rewardable::Q price = Balance::BuyRq("hpB");
    // Money for three packs, of which two are bought, so the price of one must be left.
    play.Own(price.id, 3 * price.q());
    // Dropping any record of the item makes its count start from nothing. Two packs of 4 then give
    // exactly 8.
    std::erase(User::ins->s.rewardableSs, User::ins->GetRewardableS("hpB"));
    Rewardable::Q("hpB", 1).r()->cntPerPack = 4;
    play.Do("tap btn_hangar; tap btn_hpB; wait 0.3; tap btn_buyPack; tap btn_buyPack; tap btn_equipItem");

    play.ComeBack();
    EXPECT_EQ(Owned(price.id), price.q());
    EXPECT_EQ(Owned("hpB"), 8);
    EXPECT_EQ(User::ins->GetRewardableS("hpB")->si, 1);
    EXPECT_EQ(User::ins->GetRewardableS("hpA")->si, -1);
}

TEST(Hangar, TheWorkshopListsEverySlotWithItsPart) {
    LobbyVisit play;
    // Builds a small workshop screen by hand. The slot template stands beside the rows and not
    // among them, so the children of rows are the copies alone. The screen starts inactive until
    // Show is called.
    Object& screen = Templates::Get().Spawn(Json::Parse(R"({
        "Canvas": {}, "UiWorkshop": {"liRoot": "rows", "liP": "li_slot"}, "children": [
            {"name": "rows", "RowLayout": {}},
            {"name": "li_slot", "size": 600, "UiWorkshopSlotLi": {"txt_slotType": ".", "txt_slotSize": "empty",
                "imgEmptyGo": "empty", "uiDetail": "part/detail", "upgradeBtnGo": "part/btn_upgrade"}, "Text": {},
             "children": [{"name": "empty", "Text": {}}, {"name": "part", "use": "Lobby/_PartInfo"}]}]})"));
    EXPECT_FALSE(screen.isActive());
    SavedPart("missile_1")->l = 7;
    UiWorkshop& workshop = *screen.Get<UiWorkshop>();
    workshop.Show();
    // Showing twice must not double the list; there is still one row per slot.
    workshop.Show();
    play.Do("wait 0.1");
    EXPECT_EQ(workshop.liRoot->childCount(), std::ssize(LobbyManager::ins->v->slots));
    EXPECT_TRUE(play.Shows("SpecialWeapon") && play.Shows("Missile I") && play.Shows("7/99"));
}

TEST(StatList, WritesValuesByTheirCodesAndFillsBarsByTheirRange) {
    // The code sets the form: [c] rounds and groups the digits, a number after c sets the
    // decimals, and [cp] turns 0.125 into 12.5%. [c/i] puts the current value over the maximum
    // without grouping, so 1234.5 of 2000 reads 1234.5/2000.
    const struct {
        const char* text;
        float current;
        const char* written;
    } cases[] = {{"[c]", 1234.5F, "1,235"},
                 {"[c1] s", 1234.5F, "1,234.5 s"},
                 {"[c2]", 0.5F, "0.50"},
                 {"[cp]", 0.125F, "12.5%"},
                 {"[c/i] [c]", 1234.5F, "1234.5/2000 1,235"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StatList::FillCodes(c.text, {.c = c.current, .m = 2000}), c.written);
    }
    EXPECT_FLOAT_EQ(StatList::DataInfo{.maxVal = 200}.FillAt(50), 0.25F);
    // Without a maximum there is no range to divide by, and the bar stays empty.
    EXPECT_FLOAT_EQ(StatList::DataInfo{}.FillAt(50), 0);
}

}  // namespace
}  // namespace vantoria
