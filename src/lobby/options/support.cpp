/*
 * Runs two lobby screens, one for support and one for paged help. On the support screen a request
 * goes out with the short user id, and its reply comes back through a callback to TakeAnswer,
 * which credits any rubies, reports the result and closes the screen. The isAsking flag spans that
 * round trip and keeps a second request from starting. The help screen sends every page change
 * through TurnTo, which keeps the page number in range and redraws everything that depends on it.
 */
#include "lobby/options/support.h"

#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/utility.h"
#include "foundation/widgets/notices.h"
#include "sdk/links.h"
#include "sdk/reward.h"

namespace vantoria {

void CopyUserId() {
    TextUtil::CopyToClipboard(User::ins->GetShortUserId());
    ShowToastOf("CopiedMsg");
}

void UISupport::Describe(Type<UISupport>& type) {
    type.Inherit<LobbyScreen>();
    type.Field("rootLoading", &UISupport::rootLoading);
    type.Field("txtUserId", &UISupport::txtUserId);
    type.Action("Show", &UISupport::Show);
    type.Action("Hide", &UISupport::Hide);
    type.Action("OnClickUserIdCopy", &UISupport::OnClickUserIdCopy);
    type.Action("OnClickContactUs", &UISupport::OnClickContactUs);
    type.Action("OnClickCheckSupport", &UISupport::OnClickCheckSupport);
}

void UISupport::OnStart() {
    txtUserId->SetText(User::ins->GetShortUserId());
}

void UISupport::Show() {
    root->SetActive(true);
    rootLoading->SetActive(false);
}

void UISupport::Hide() {
    root->SetActive(false);
    rootLoading->SetActive(false);
}

void UISupport::OnClickContactUs() {
    const QuorvelSettings& settings = GameManager::Instance->quorvelSettings;
    // The record keeps the language's name rather than its code, as the options screen writes it,
    // so the test compares names. Any language but Korean gets the global page.
    Kelvro::OpenPage(User::ins->sl.optionS->lang == "Korean" ? settings.zendeskKorean : settings.zendeskGlobal);
}

void UISupport::OnClickCheckSupport() {
    if (!SystemUtil::InternetReachable()) return ShowAlertOf("NetErrorMsg");
    // The loading cover goes up before the isAsking test. Hide takes the cover down but leaves a
    // pending request running, so a press after reopening must show the wait again without sending
    // a second request.
    rootLoading->SetActive(true);
    if (std::exchange(isAsking, true)) return;

    const QuorvelSettings& settings = GameManager::Instance->quorvelSettings;
    // The reply can arrive after this screen is gone, so the callback holds a Ref and tests it
    // before use.
    object().Add<Kelvro::Reward>().connect(User::ins->GetShortUserId(), settings.gameId, settings.doorURL,
                                           [screen = Ref<UISupport>(this)](const std::string& answer) {
                                               if (screen) screen->TakeAnswer(answer);
                                           });
}

// Clears isAsking first, so that the player can ask again whatever the answer was. A count of 30
// credits 30 rubies and shows them; zero or less changes nothing and gives the failure toast. Both
// ways end in Hide, which also removes the loading cover.
void UISupport::TakeAnswer(std::string_view answer) {
    isAsking = false;
    const int rubies = Kelvro::Reward::RubiesOf(answer);
    if (rubies > 0) {
        const Rewardable::Q reward(Balance::ID_RUBY, rubies);
        User::ins->ChangeRewardable(reward);
        UIShowReward::ins->Show(reward);
    }
    ShowToastOf(rubies > 0 ? "SuccessCheckSupportMsg" : "FailCheckSupportMsg");
    Hide();
}

void UIHelp::Data::Describe(Type<Data>& type) {
    type.Field("spBg", &Data::spBg);
    type.Field("maskPos", &Data::maskPos);
    type.Field("maskScale", &Data::maskScale);
    type.Field("msg", &Data::msg);
}

void UIHelp::Describe(Type<UIHelp>& type) {
    type.Inherit<LobbyScreen>();
    type.Field("imgBg", &UIHelp::imgBg);
    type.Field("trMask", &UIHelp::trMask);
    type.Field("txtMsg", &UIHelp::txtMsg);
    type.Field("txtPage", &UIHelp::txtPage);
    type.Field("btnPrev", &UIHelp::btnPrev);
    type.Field("btnNext", &UIHelp::btnNext);
    type.Field("datas", &UIHelp::datas);
    type.Action("Show", &UIHelp::Show);
    type.Action("OnClickPrev", &UIHelp::OnClickPrev);
    type.Action("OnClickNext", &UIHelp::OnClickNext);
    type.Check(&UIHelp::CheckPages);
}

void UIHelp::CheckPages(AssetCheck& check) const {
    check.Require(!datas.empty(), "it needs a page");
    for (const Data& data : datas) RequireTerm(check, data.msg);
}

void UIHelp::Show() {
    // Starts again at the first page, and fills it in before the root appears, so the page left
    // open last time is not seen.
    TurnTo(0);
    root->SetActive(true);
}

// Needs at least one page, which CheckPages demands of the asset: with none, lastPage would be -1
// and the clamp would have no valid range. With three pages, Next on the last one asks for 3, is
// held at 2, hides btnNext and shows "3/3".
void UIHelp::TurnTo(int wanted) {
    const int lastPage = static_cast<int>(datas.size()) - 1;
    page = std::clamp(wanted, 0, lastPage);
    btnPrev->SetActive(page > 0);
    btnNext->SetActive(page < lastPage);
    txtPage->SetText(fmt::format("{}/{}", page + 1, datas.size()));

    const Data& data = datas[page];
    imgBg->sprite = data.spBg;
    trMask->anchoredPosition = data.maskPos;
    trMask->object().SetLocalScale(data.maskScale);
    txtMsg->SetTerm(data.msg);
}

}  // namespace vantoria
