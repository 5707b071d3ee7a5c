// User: loading, saving and identity.
#include "data/stored_save.h"
#include "data/template_ids.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "foundation/game_manager.h"
#include "sdk/support_tools.h"

namespace vantoria {
namespace {

constexpr const char* kDefaultNick = "User";
constexpr size_t kShortIdLength = 12;
constexpr int kFullFrameRate = 60;
constexpr int kHalfFrameRate = 30;

}  // namespace

void User::Describe(Type<User>& type) {
    type.Field("s", &User::s);
    type.Field("sl", &User::sl);
}

void User::OnCreate() {
    if (ins) return;
    ins = this;
    firstStart = DeepCopy(Cloud{s, sl});
    // Before anything else is written, so that a damaged file is set aside just as it was found.
    ProtectStoredSave();
}

void User::Init() {
    LoadLocal();
    SaveLocal();
}

void User::LoadLocal() {
    ProtectStoredSave();
    const Preferences& preferences = Preferences::Get();
    if (preferences.HasKey(kProfileKey)) {
        Take(ReadSave(preferences.GetString(kProfileKey), preferences.GetString(kProgressKey)));
    }
    SelectPlayablePlane();
    DropUnknownCrew();
    if (s.nick.empty()) s.nick = kDefaultNick;
    s.xp = GetXp();
    UpdateUserStar();
    ApplyOptions();
}

void User::Take(Cloud records) {
    s = std::move(records.s);
    sl = std::move(records.sl);
}

// A save may come from a version of the game that has more planes. Its selected one stays owned, but gives way to one
// that can be flown.
void User::SelectPlayablePlane() {
    const auto isPlayable = [](const std::shared_ptr<VehicleRecord>& plane) { return plane->templateObject(); };
    if (isPlayable(s.vehicleSs.front())) return;
    const auto& firstPlane = firstStart.s.vehicleSs.front();
    if (!GetVehicleS(firstPlane->id)) sl.vehicleSs.push_back(firstPlane->Duplicate());

    const auto other = std::ranges::find_if(sl.vehicleSs, isPlayable);
    if (other == sl.vehicleSs.end()) return;
    std::swap(s.vehicleSs.front(), *other);
    std::erase(sl.crewIds, s.vehicleSs.front()->id);
}

// A crew seat held by a plane that this version cannot show or fly could be neither seen nor freed.
void User::DropUnknownCrew() {
    std::erase_if(sl.crewIds, [](const std::string& id) { return !FindTemplate(Statics::vehiclePath, id); });
}

void User::ApplyOptions() {
    OptionRecord& options = *sl.optionS;
    JLang::locale = options.locale;
    if (options.lang.empty()) options.lang = Localization::Get().language();
    Localization::Get().SetLanguage(options.lang);
    Screen::Get().targetFrameRate = options.frame ? kFullFrameRate : kHalfFrameRate;
    if (GameManager::Instance) GameManager::Instance->ApplyResolution(options.res);
}

void User::SaveLocal() {
    Preferences::Get().SetString(kProfileKey, WriteRecord(s).Dump());
    Preferences::Get().SetString(kProgressKey, WriteRecord(sl).Dump());
}

void User::SaveAndReload() {
    SaveLocal();
    Init();
}

void User::ClearSave() {
    Preferences::Get().DeleteAll();
}

std::string User::GetCloudData() const {
    return WriteRecord(Cloud{s, sl}).Dump();
}

bool User::SetCloudData(std::string_view data) {
    try {
        Take(ReadCloudSave(data));
    } catch (const Error& error) {
        LogWarning("the cloud save cannot be used: {}", error.what());
        return false;
    }
    SaveAndReload();
    return true;
}

void User::CreateUserId() {
    s.uid = Kelvro::SupportTools::UUID_LONG();
    SaveAndReload();
}

std::string User::GetShortUserId() const {
    return s.uid.substr(s.uid.size() - std::min(s.uid.size(), kShortIdLength));
}

void User::UpdateNick(std::string nick) {
    s.nick = std::move(nick);
    SaveLocal();
    VantoriaEvent::UserInfoChanged();
}

void User::UpdateAppReview(bool isAppReview) {
    s.isAppReview = isAppReview ? 1 : 0;
    SaveLocal();
}

}  // namespace vantoria
