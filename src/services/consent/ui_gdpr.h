#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class UIAlertText;

// The privacy consent: asked at the first start in the listed countries, and withdrawn from the options.
class UIGDPR : public Component {
public:
    struct GDPR {
        int eu = 0;
        int agree = 0;

        static void Describe(Type<GDPR>& type);
        // What the player answered; all 0 when nothing readable is stored.
        static GDPR Stored();

        bool IsCheckRequired() const { return agree == 1; }
    };

    Ref<Object> root, btnClose, btnDisagree;
    Ref<UIAlertText> uiAlertText;  // Asks before a withdrawal.
    bool useRemove = false;        // Set for the screen of the options.
    std::vector<std::string> countryCodes;

    static void Describe(Type<UIGDPR>& type);

    // Ends in VantoriaEvent::CompleteGDPR, at once or when the player has agreed.
    void CheckGDPR();
    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }

    void OnClickAgree();
    void OnClickDisagree();
    void OnClickPass();
    void OnClickRemove();
    void OnClickPrivacyPolicyDetail();

private:
    void OnCreate() override;
    void Complete();

    GDPR gdpr;
};

}  // namespace vantoria
