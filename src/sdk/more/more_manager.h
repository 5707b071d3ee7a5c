#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace vantoria {
class Json;
}

namespace vantoria::Kelvro {

// The maker's catalogue of its other games: fetched from the content host, with every picture kept as a file in the
// data folder. It is ready once all of them are there and can be shown.
class MoreManager : public Component {
public:
    enum class QUOR_OS { _aos, _ios };
    enum class QUOR_EXIST { _none_exist, _exist };
    enum class QUOR_IMGTYPE { _webp, _png };
    enum class QUOR_SCREEN { _row, _col };

    struct IconInfo {
        QUOR_EXIST nExist = QUOR_EXIST::_none_exist;  // Whether the app is installed.
        std::string strImgfile;
        std::string strPackage;
    };
    struct MoreEtcImgInfo {
        std::string strBackgroundfile, strGotitfile, strBtnbackfile, strMorebtnfile, strStartbtnfile, strXbtnfile;
    };

    static constexpr size_t kIconsShown = 12;
    using Icons = std::array<IconInfo, kIconsShown>;

    // Made on first use.
    static MoreManager& Instance();
    static void closeInstance() { _instance = nullptr; }

    // Loads for this app, on this device.
    void Init();
    void connect_cdn(QUOR_OS p_nOs, QUOR_IMGTYPE p_nImgType, QUOR_SCREEN p_nScreen, std::string p_strInfo,
                     std::string p_strCountry, bool p_bPushStart);
    // The host's two messages.
    void NativeMoreSet(std::string_view data);
    void NativeInstallPackage(std::string package);
    void setPackagename(std::string package) { m_strInstallList.push_back(std::move(package)); }

    // Whether the popup may open. The first question after a load is also subject to the catalogue's view rate.
    bool isMoreViewOk();
    // Twelve apps in a random order, and the decoration's files. Changes nothing until the catalogue is ready.
    void getIconlist(Icons& icons, MoreEtcImgInfo& etc) const;
    QUOR_SCREEN screen() const { return m_cScreen; }

    void openMoregameUrl(std::string_view packageName);
    void openMoregameDeveloperPage();

private:
    static constexpr int kDefaultViewRate = 10;

    void OnCreate() override;
    void DownloadJson(const std::string& address, void (MoreManager::*read)(const Json&));
    void ReadMainIndex(const Json& index);
    void ReadCategory(const Json& category);
    void DownloadImage(const std::string& address, const std::string& file);
    void CheckReadiness();

    static inline Ref<MoreManager> _instance;

    QUOR_OS m_cOs = QUOR_OS::_aos;
    QUOR_SCREEN m_cScreen = QUOR_SCREEN::_col;
    std::string m_strImgFormat, m_strInfo, m_strCountry;
    int m_nViewRate = kDefaultViewRate;
    bool m_bDownloadDone = false, m_bFirstIconCall = true, m_bPushStart = false;
    std::vector<IconInfo> m_IconinfoVector;
    std::vector<std::string> m_strInstallList;
    std::vector<std::string> g_etcInfo;  // The decoration's files, in the order of MoreEtcImgInfo.
    int imagesAwaited = 0;
    std::unique_ptr<Tracked> load;  // Owns the requests, so that a new load ends those of the one before.
};

}  // namespace vantoria::Kelvro
