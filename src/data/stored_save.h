#pragma once

// The save as text, from the preferences or from the cloud. Nothing in it is trusted.
#include "data/save_records.h"

namespace vantoria {

inline constexpr const char* kProfileKey = "s";
inline constexpr const char* kProgressKey = "sl";

// These two give records that keep the rules below, with what the progress record lacks filled in; or throw an Error
// that says what is wrong.
SaveRecords ReadSave(std::string_view profileText, std::string_view progressText);
SaveRecords ReadCloudSave(std::string_view document);

// The rules that the game relies on: one selected plane, entries for experience and both currencies, nothing listed
// twice, and dates that can be read. Throws an Error that names the first one broken.
void VerifySave(const SaveRecords& save);

// Has the preferences fall back on their last good copy when their save cannot be read.
void ProtectStoredSave();

}  // namespace vantoria
