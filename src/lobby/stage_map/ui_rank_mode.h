#pragma once

#include "data/balance_rows.h"
#include "lobby/hub/screens.h"

namespace vantoria {

class Image;

// The screen from which time attack starts.
class UiRankMode : public LobbyScreen {
public:
    Ref<Object> rootCrewSlot, prefab;
    Ref<Text> txtHighScore, txtRewardHighScore;

    static void Describe(Type<UiRankMode>& type);

    void Init();
    void OnClick_play();

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void CheckRows(AssetCheck& check) const;

    std::vector<Ref<Object>> trLICCrewSlots;
};

// One seat beside the player in time attack: taken, free, or still to be bought.
class LICCrewSlot : public Component {
public:
    Ref<Text> txtGroup, txtCrewName;
    Ref<Image> imgIcon;
    Ref<Object> goCrewName, imgAdd, imgLock;

    static void Describe(Type<LICCrewSlot>& type);

    void SetPriceCrewSlot(CrewSlotRow::S slot);
    void Init();
    void ClickCrew();
    // Offers the next slot in order, whichever closed one was pressed.
    void BuySlot();
    void HandlerUpdateCrewSlot() { Init(); }

private:
    void OnEnable() override { Init(); }
    void OnStart() override;

    CrewSlotRow::S pcsS;
    int crewSlot = 0;  // How many the player owns.
    bool isOpen = false;
};

}  // namespace vantoria
