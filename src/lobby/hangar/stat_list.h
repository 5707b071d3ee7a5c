#pragma once

#include "data/stat.h"

namespace vantoria {

// A row for each stat of a plane or a part. A row has a child "txt_title", and may have "txt_val", "txt_level" and
// "img_slideBar".
class StatList : public Component {
public:
    // How one kind of stat is shown. A kind without one gets no row.
    struct DataInfo {
        Stat::Type statType = Stat::Type::Hp;
        bool showValInTitle = false;
        bool showSlide = false;
        float minVal = 0, maxVal = 0;  // What an empty and a full bar stand for.

        static void Describe(Type<DataInfo>& type);

        float FillAt(float value) const;
    };

    Ref<Object> liRoot, liTxtP;
    std::vector<DataInfo> dataInfos;
    std::vector<Ref<Object>> lis;
    Stat::List statSs;

    static void Describe(Type<StatList>& type);

    // The text with the stat's numbers in place of "[c/i]", "[c]", "[c1]", "[c2]" and "[cp]".
    static std::string FillCodes(std::string text, const Stat::S& stat);

    void UpdateUi(const Stat::List& stats);

private:
    void OnCreate() override { liTxtP->SetActive(false); }
    void CheckAsset(AssetCheck& check) const;
    void AddRow(const Stat::S& stat, const DataInfo& info);
};

// A popup around such a list.
class UiStatDetail : public Component {
public:
    static inline Ref<UiStatDetail> ins;

    Ref<Object> rootGo;
    Ref<StatList> statList;

    static void Describe(Type<UiStatDetail>& type);

    void Show(const Stat::List& stats);
    void Hide() { rootGo->SetActive(false); }

private:
    void OnCreate() override;
};

}  // namespace vantoria
