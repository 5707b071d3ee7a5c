#pragma once

#include "battle/time_attack/time_attack_item.h"

namespace vantoria {

class Stage;

// What time attack sends by the clock, beside its waves: stray enemies, bosses, the crew's reinforcements and the
// whale. It also shows the banner.
class TimeAttackFlowManager : public Component {
public:
    struct ItemStat {
        TimeAttackItme::ItemType type = TimeAttackItme::ItemType::Time;
        float Score = 0, Time = 0, HP = 0;
        std::string TargetST;

        static void Describe(Type<ItemStat>& type);
    };

    static constexpr float kWhaleStaySeconds = 80;

    static inline Ref<TimeAttackFlowManager> ins;

    Ref<Object> hudLayer;  // Holds the banner and the notices. It joins the display, to come and go with it.
    Ref<Object> TargetUI;  // The banner: an image over a text (child 0) and an icon (child 1).
    std::vector<Sprite> InfoIncons;
    Ref<Object> SpawnItem, TargetSpawn;
    std::vector<ItemStat> ItemList;
    std::vector<Ref<Actor>> SpawnEnemyList, BossList;
    std::vector<Ref<Object>> CrewGroups;  // One for each crew slot, switched on when its plane arrives.
    Ref<Object> BehemothOBJ;

    // What a whale that fled leaves for its return.
    std::vector<Vec3> FirePos;  // One for each turret lost.
    float LastBehemothHP = 0;
    bool TAMRunAway = false;

    bool SpawnAllys = false;        // The reinforcements are still to come.
    int EnemyNum = 0, BossNum = 0;  // Sent so far.
    int BehemothNum = 0, ItemNum = 0;
    int BossSpawnidx = 0;
    int MaxEnemyNum = 0, MaxBossNum = 0, MaxBehemothNum = 0;
    int MaxStageIndex = 0;  // So many enemies come at the start, one a frame.
    float SpawnTimer = 0;
    float AllySpawnTime = 0;
    // Each an interval, and when it last began.
    float EnemySpawnTargetTime = 0, EnemyLastSpawnTime = 0;
    float BossSpawnTargetTime = 0, BossLastSpawnTime = 0;
    float BehemothSpawnTargetTime = 0, BehemothLastSpawnTime = 0;

    static void Describe(Type<TimeAttackFlowManager>& type);

    // With a text the banner shows the value and its suffix in the middle; without, its icon at the side.
    void FlickeringUI(const Sprite& TargetImage, bool buseText, std::string_view StargetString, int value);
    void FlickeringEnded();
    void SetBehemothTime(float value) { BehemothSpawnTargetTime = value; }
    // Places a pick-up of the list's first kind.
    void Item(Stage& stage, Vec3 spawnPos);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    void DismissWhale();
    void SendCrew();
    void SendEnemy();
    void SendBoss();
    void SendWhale();
};

}  // namespace vantoria
