#pragma once

#include <string>

namespace vantoria::Kelvro {

// The catalogue's pictures, as files directly in the data folder.
struct ImageCache {
    static constexpr size_t kLargestFile = size_t{8} << 20;

    // Named by the address's last segment. Throws an Error unless that is a plain file name.
    static std::string FileOf(std::string_view address);
    // Whole or not at all, and only if it is a picture of a sensible size.
    static bool Keep(const std::string& file, std::string_view bytes);
    // Deletes a file that cannot be shown, so that the next load fetches it again.
    static bool Verify(const std::string& file);
};

}  // namespace vantoria::Kelvro
