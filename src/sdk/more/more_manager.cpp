/*
 * Loads the catalogue and answers whether the popup can open and with what. connect_cdn resets the
 * state and requests the main index; its reader requests the category file, and that one's reader
 * requests the pictures not yet on disk. CheckReadiness finally sets m_bDownloadDone. A failure on
 * the way just ends the chain, which leaves the catalogue not ready until another load. The list
 * of installed packages is kept across loads.
 */
#include "sdk/more/more_manager.h"

#include <map>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/services/device_services.h"
#include "engine/device/web.h"
#include "engine/scene/type.h"
#include "foundation/game_manager.h"
#include "sdk/links.h"
#include "sdk/more/catalogue.h"
#include "sdk/more/image_cache.h"
#include "sdk/support_tools.h"

namespace vantoria::Kelvro {
namespace {

constexpr const char* kMainIndexPath = "/moregame/main.json";
constexpr const char* kMakersMark = ".quorvel.";  // In the package name of each of the maker's apps.
constexpr float kImageTimeout = 60;

const HostSettings& Settings() {
    return GameManager::Instance->hostSettings;
}

}  // namespace

MoreManager& MoreManager::Instance() {
    // OnCreate sets _instance while the component is being added, which is why it can be
    // dereferenced right after.
    if (!_instance) Object::Create("MoreManager").Add<MoreManager>();
    return *_instance;
}

void MoreManager::OnCreate() {
    if (_instance) return;
    _instance = this;
    object().MakePersistent();
}

void MoreManager::Init() {
    // Reported before the load starts, because CheckReadiness marks the installed apps when the
    // load completes, and later reports do not change those marks.
    for (std::string& package : DeviceServices::Get().host->InstalledPackages()) {
        if (package.find(kMakersMark) != std::string::npos) NativeInstallPackage(std::move(package));
    }
    connect_cdn(QUOR_OS::_aos, QUOR_IMGTYPE::_png, QUOR_SCREEN::_row, Settings().packageName,
                SupportTools::getNationalCode(), false);
}

// A message such as "AOS_PACKAGE|png|none|my.app|host|0|0" loads for Android with .png files, an
// unknown country, the row layout and no push start. A wrong count of fields, an unknown platform
// or format, an empty app or address, or a number that does not parse drops the message and leaves
// the current load alone.
void MoreManager::NativeMoreSet(std::string_view data) {
    enum Field { kPlatform, kFormat, kCountry, kAppId, kAddress, kScreen, kPush, kFieldCount };
    const std::vector<std::string_view> fields = Split(data, '|');
    if (fields.size() != kFieldCount) return;

    const bool isAndroid = fields[kPlatform] == "AOS_PACKAGE", isPng = fields[kFormat] == "png";
    const std::optional<int> screenKind = ParseInt(fields[kScreen]), push = ParseInt(fields[kPush]);
    if (!isAndroid && fields[kPlatform] != "iOS_APPID") return;
    if (!isPng && fields[kFormat] != "webp") return;
    if (fields[kAppId].empty() || fields[kAddress].empty() || !screenKind || !push) return;

    Instance().connect_cdn(isAndroid ? QUOR_OS::_aos : QUOR_OS::_ios, isPng ? QUOR_IMGTYPE::_png : QUOR_IMGTYPE::_webp,
                           screenKind == 0 ? QUOR_SCREEN::_row : QUOR_SCREEN::_col, std::string(fields[kAppId]),
                           std::string(fields[kCountry]), push == 1);
}

void MoreManager::NativeInstallPackage(std::string package) {
    if (!package.empty()) Instance().setPackagename(std::move(package));
}

void MoreManager::connect_cdn(QUOR_OS p_nOs, QUOR_IMGTYPE p_nImgType, QUOR_SCREEN p_nScreen, std::string p_strInfo,
                              std::string p_strCountry, bool p_bPushStart) {
    // Replaced first, so that no answer to an older request writes into the state reset below.
    load = std::make_unique<Tracked>();
    m_bDownloadDone = false;
    m_bFirstIconCall = true;
    m_bPushStart = p_bPushStart;
    m_nViewRate = kDefaultViewRate;
    imagesAwaited = 0;
    m_IconinfoVector.clear();
    g_etcInfo.clear();

    m_cOs = p_nOs;
    m_cScreen = p_nScreen;
    m_strImgFormat = p_nImgType == QUOR_IMGTYPE::_png ? ".png" : ".webp";
    m_strInfo = std::move(p_strInfo);
    m_strCountry = p_strCountry == "none" ? "" : std::move(p_strCountry);

    const std::string mainIndex = AddressOn(Settings().contentHost, kMainIndexPath);
    if (!mainIndex.empty()) DownloadJson(mainIndex, &MoreManager::ReadMainIndex);
}

void MoreManager::DownloadJson(const std::string& address, void (MoreManager::*read)(const Json&)) {
    WebRequest request;
    request.address = address;
    Web::Get().Send(request, *load, [this, read](const WebAnswer& answer) {
        if (!answer.error.empty()) return LogError("connection error : {}", answer.error);
        const std::optional<Json> json = Json::TryParse(answer.body);
        if (!json || !json->IsObject() || json->size() == 0) return LogWarning("json parse failed");
        // The readers throw on odd data. Caught here, that costs the catalogue but does not reach
        // the web code that runs this callback.
        try {
            (this->*read)(*json);
        } catch (const Error& error) {
            LogWarning("the catalogue cannot be used: {}", error.what());
        }
    });
}

void MoreManager::ReadMainIndex(const Json& index) {
    if (const auto address = FindCategoryAddress(index, m_strInfo)) DownloadJson(*address, &MoreManager::ReadCategory);
}

void MoreManager::ReadCategory(const Json& file) {
    const Audience audience{m_strInfo, m_strCountry, m_cOs == QUOR_OS::_ios, m_cScreen == QUOR_SCREEN::_col};
    const std::optional<Category> category = ReadCategoryFor(file, audience);
    if (!category) return;
    m_nViewRate = category->viewRate;

    // Keyed by file, so a picture named twice is fetched once; emplace keeps the first address.
    // With .png, "pics/a" becomes "pics/a.png" and is stored as a.png.
    std::map<std::string, std::string> addressOfFile;
    const auto fileOf = [&](const std::string& address) {
        const std::string whole = address + m_strImgFormat;
        return addressOfFile.emplace(ImageCache::FileOf(whole), whole).first->first;
    };
    for (const std::string& address : category->decorationAddresses) g_etcInfo.push_back(fileOf(address));
    for (const Category::App& app : category->apps) {
        m_IconinfoVector.push_back({QUOR_EXIST::_none_exist, fileOf(app.iconAddress), app.id});
    }

    for (const auto& [image, address] : addressOfFile) {
        if (std::error_code ignored; !std::filesystem::exists(image, ignored)) DownloadImage(address, image);
    }
    // Needed when all the files were already there, as no download will then call it.
    CheckReadiness();
}

void MoreManager::DownloadImage(const std::string& address, const std::string& file) {
    ++imagesAwaited;
    Web::Get().Send({address, {}, kImageTimeout, ImageCache::kLargestFile}, *load,
                    [this, file](const WebAnswer& answer) {
                        // A picture that is not kept leaves the count above 0, so this load does
                        // not become ready.
                        if (!ImageCache::Keep(file, answer.body)) return;
                        --imagesAwaited;
                        CheckReadiness();
                    });
}

void MoreManager::CheckReadiness() {
    if (imagesAwaited > 0 || m_IconinfoVector.size() < kIconsShown) return;
    // Decoding waits until no download is pending and there are enough apps. The check stops at
    // the first bad file, which Verify deletes, and only another load fetches it again.
    if (!std::ranges::all_of(g_etcInfo, ImageCache::Verify)) return;
    if (!std::ranges::all_of(m_IconinfoVector, ImageCache::Verify, &IconInfo::strImgfile)) return;

    for (IconInfo& icon : m_IconinfoVector) {
        if (std::ranges::count(m_strInstallList, icon.strPackage) > 0) icon.nExist = QUOR_EXIST::_exist;
    }
    m_bDownloadDone = true;
}

bool MoreManager::isMoreViewOk() {
    // The first question uses up the flag even if the answer is no. It is refused after a push
    // start and otherwise left to chance: a rate of 30 admits draws of 30 and below. Later
    // questions ask only for readiness.
    if (!std::exchange(m_bFirstIconCall, false)) return m_bDownloadDone;
    return !m_bPushStart && m_bDownloadDone && Random::game().Range(1, 101) <= m_nViewRate;
}

void MoreManager::getIconlist(Icons& icons, MoreEtcImgInfo& etc) const {
    if (!m_bDownloadDone) return;
    // Readiness implies six decoration files and at least twelve apps, so neither these indexes
    // nor the picks below run out.
    etc = {g_etcInfo[0], g_etcInfo[1], g_etcInfo[2], g_etcInfo[3], g_etcInfo[4], g_etcInfo[5]};

    std::vector<IconInfo> left = m_IconinfoVector;
    for (IconInfo& slot : icons) {
        // Swapping the pick to the end makes its removal cheap and keeps one entry from filling
        // two slots.
        std::swap(Random::game().Pick(left), left.back());
        slot = std::move(left.back());
        left.pop_back();
    }
}

void MoreManager::openMoregameUrl(std::string_view packageName) {
    const std::string link = "market://details?id=" + Web::Escape(packageName);
    if (!DeviceServices::Get().host->ViewIn(Host::App::Store, link)) OpenPage(StorePageOf(packageName));
}

void MoreManager::openMoregameDeveloperPage() {
    const std::string path = "/store/apps/dev?id=" + Web::Escape(Settings().developerId);
    // An unset storeHost gives an empty address, which ends in the toast.
    OpenPageIn(Host::App::Store, AddressOn(Settings().storeHost, path));
}

}  // namespace vantoria::Kelvro
