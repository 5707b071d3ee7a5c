#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Flight;
class Image;
class Text;

// One crew plane's name and hit points, and the offer to bring it back for an advertisement.
class CrewStats : public Component {
public:
    static void Describe(Type<CrewStats>& type);

    void SetCrew(int idx);
    void Spawn();
    void Respawn();
    void ShowAd();

private:
    void ShowDown(bool isDown);
    void OnCrewDown();

    Ref<Text> txtGroup, txtName;
    Ref<Image> imgHp;
    Ref<Object> imgDie, btnRespawn;
    Ref<Flight> f;
    int idx = 0;
};

class UICrewInfo : public Component {
public:
    static void Describe(Type<UICrewInfo>& type);

    // Making the panels is what brings the crew's planes in.
    void Show();
    void Hide() { root->SetActive(false); }
    void CreateCrewStats();

private:
    void OnCreate() override { trCrewStats->SetActive(false); }

    Ref<Object> root, trCrewStats;
};

}  // namespace vantoria
