#pragma once

#include <queue>

#include "engine/scene/component.h"
#include "lobby/hub/orbit.h"

namespace vantoria {

class Button;
class Flight;
class Image;
class StatList;
class Text;
class UIConsumableInfo;
class UiEquipAndConsumables;
class UIFlightInfo;
class UiLoading;
class UIMain;
class UiRankMode;
class UiScenario3d;
class UiStar;
class UiStore;

namespace Kelvro {
class UIQVLMoreGame;
}

// Runs the lobby: shows one plane, buys and chooses planes and crew, leads to the other screens, and on the way in
// takes up where the last battle left off.
class LobbyManager : public Component {
public:
    static inline Ref<LobbyManager> ins;

    Ref<Object> canvas;
    Ref<Object> camTr;
    Ref<Object> sequnceCam;   // Takes over during a dialogue.
    float parkedHeading = 0;  // How far the model is turned on the deck, to be seen from its best side first.

    Ref<UIMain> uiMain;
    Ref<UIFlightInfo> uiFlightInfo;
    Ref<UiEquipAndConsumables> uiEquipAndConsumables;
    Ref<UIConsumableInfo> uiConsumableInfo;
    Ref<UiScenario3d> uiScenario;
    Ref<UiRankMode> uiRankMode;
    Ref<UiStore> uiStore;
    Ref<Object> uiProfile;
    Ref<UiLoading> uiLoading;
    Ref<Kelvro::UIQVLMoreGame> uiQVLMoreGame;

    Ref<UiStar> uiStar_flight;
    Ref<Text> txt_flightName;
    Ref<StatList> flightStatList;
    Ref<Object> flightLiRoot, flightLiP;
    Ref<Button> btn_buyFlight, btn_equipFlight, btn_equipCrew, btn_unequipCrew;
    Ref<Image> img_buyFlight;
    Ref<Text> txt_buyFlight, txt_equipFlight, txt_equipCrew;
    Ref<Image> imgUnlockFlight, imgUnlockIcon;
    Ref<Text> txtUnlockLv;

    Ref<Flight> v;                       // The plane on show. An owned one runs the very record that the save holds.
    bool isTimeAttackMode = false;       // The plane list is open to pick crew.
    std::queue<Ref<Object>> prevUiObjs;  // Screens to switch back on when the plane list closes.
    Orbit orbit;

    static void Describe(Type<LobbyManager>& type);

    void ShowLoading();
    void HideLoading();
    void OnClick_scenario();
    void OnClick_bossCompetition();
    void OnClick_battleRoyal();
    void OnClick_proFile();
    void OnClickMoreGame();
    void ShowShop(int shopType);
    void ShowConsumableInfo(const std::string& id);

    void LoadFlights();
    void LoadFlight(std::string vId);
    void UpdateFlightInfo();
    void HandlerChangeFlight(Flight& f);
    void HandlerUpdateFlightInfo() { UpdateFlightInfo(); }
    void OnClick_flightSelector();
    void OnClick_crewSelector(int idx);
    void OnClick_flightSelectorBack();
    void ClearSquradMode();
    void BuyFlight();
    // These three leave it to the next save to store the choice.
    void SelectFlight();
    void SelectCrew();
    void DeselectCrew();

    // Offers an interstitial advertisement after a battle.
    void CheckPlayedAd(bool isAfterDialogue);
    void ShowLobbyDialogue(int stageIdx);
    void CheckReview();

private:
    Routine HideLoadingOnceDrawn();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    void ReturnFromBattle();
    void OpenFlightList(const std::string& vId);
    void ShowLock(bool isUnlocked);
    void LabelChoiceButtons(bool isSelected);
    void LabelBuyButton(bool isUnlocked);
    void AnnounceChoice();
};

}  // namespace vantoria
