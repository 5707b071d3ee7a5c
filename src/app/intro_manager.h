#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Text;
class UIGDPR;
class UITerms;

// The start-up chain, from the terms to the lobby. Each step is started by the answer to the one before, and no
// service's failure stops it.
class IntroManager : public Component {
public:
    Ref<Object> uiInit, uiLoading;
    Ref<Text> txtLoding;
    Ref<UITerms> uiTerms;
    Ref<UIGDPR> uiGDPR;

    static void Describe(Type<IntroManager>& type);

    void InitAds();
    void MoveLobby();

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadSaveAndSignIn();
    void RestoreFromCloud();
    void CheckAchievements();
    void StartAdvertising(bool mayTrack);
    Routine Finish();
    void CheckAsset(AssetCheck& check) const;

    // That step as a service's callback, which does nothing once the intro is gone.
    auto Then(void (IntroManager::*step)()) {
        return [self = Ref(this), step](auto...) {
            if (self) (self.get()->*step)();
        };
    }
};

}  // namespace vantoria
