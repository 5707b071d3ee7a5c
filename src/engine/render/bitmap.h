#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace vantoria {

// A picture in memory: four bytes a pixel (red, green, blue, alpha), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height);

    // Both throw an Error that names the file.
    static Bitmap Load(const std::filesystem::path& file);
    // A decoder readies itself on its first use, which must not happen on two threads at once. Once this has run on
    // the main thread, Load may run on others too.
    static void ReadyDecoders();
    void SavePng(const std::filesystem::path& file) const;

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    void FlipVertically();
};

}  // namespace vantoria
