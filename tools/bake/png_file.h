#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace vantoria::bake {

// Both make the file's folder if need be, and throw an Error when they cannot write.
void WritePng(const std::filesystem::path& file, SDL_Surface& picture);
// Rows from the top, of three bytes a pixel (RGB) or four (RGBA).
void WritePng(const std::filesystem::path& file, int width, int height, std::vector<uint8_t> pixels);

}  // namespace vantoria::bake
