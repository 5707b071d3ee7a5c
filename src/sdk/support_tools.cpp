#include "sdk/support_tools.h"

#include "engine/device/preferences.h"
#include "sdk/uuid.h"

namespace vantoria::Kelvro {

constexpr const char* KEY_UUID = "QVL_UUID";

std::string SupportTools::UUID_LONG() {
    Preferences& preferences = Preferences::Get();
    if (preferences.GetString(KEY_UUID).empty()) {
        preferences.SetString(KEY_UUID, UUID::M_Create_UUID());
        preferences.Save();
    }
    return preferences.GetString(KEY_UUID);
}

std::string SupportTools::UUID_SHORT() {
    constexpr size_t kLength = 12;
    const std::string id = UUID_LONG();
    return id.substr(id.size() - std::min(id.size(), kLength));
}

}  // namespace vantoria::Kelvro
