#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Button;

// The terms that a Korean device asks for at the first start. Elsewhere they count as accepted.
class UITerms : public Component {
public:
    struct Terms {
        int termsService = 0, privacyPolicy = 0, push = 0, nightPush = 0;

        static void Describe(Type<Terms>& type);

        bool IsCheckRequired() const { return termsService == 1 && privacyPolicy == 1; }
    };

    Ref<Object> root;
    Ref<Button> btnStart;

    static void Describe(Type<UITerms>& type);

    // Ends in VantoriaEvent::CompleteTerms, at once or when the player has accepted.
    void CheckTerms();
    void OnClickStart();
    void OnToggleTermsService(bool isOn);
    void OnTogglePrivacyPolicy(bool isOn);
    void OnToggleNightPush(bool isOn);
    void OnClickTermsServiceDetail();
    void OnClickPrivacyPolicyDetail();

private:
    void OnCreate() override;
    void CheckStart();
    void CheckAsset(AssetCheck& check) const;

    Terms terms;
};

}  // namespace vantoria
