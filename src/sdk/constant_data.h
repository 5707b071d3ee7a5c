#pragma once

namespace vantoria::Kelvro::ConstantData {

inline constexpr const char* KEY_AGREE = "QVL_AGREE_INFO";  // Reserved for the SDK.
inline constexpr const char* KEY_FIRST_OPEN = "QVL_FIRST_OPEN";
inline constexpr const char* KEY_UUID = "QVL_UUID";

}  // namespace vantoria::Kelvro::ConstantData
