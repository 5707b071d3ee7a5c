#pragma once

#include "engine/render/bitmap.h"

namespace vantoria {

// A table of pictures of one size, filled row by row.
class Sheet {
public:
    Sheet(int columns, int count, glm::ivec2 cellSize)
        : columns(columns),
          cellSize(cellSize),
          bitmap(columns * cellSize.x, (count + columns - 1) / columns * cellSize.y) {}

    void Add(const Bitmap& picture) {
        const int left = filled % columns * picture.width;
        const int top = filled / columns * picture.height;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) bitmap.Set(left + x, top + y, picture.At(x, y));
        }
        ++filled;
    }

    // The cells that the last row has left over take the colour of the first picture's corner.
    void Save(const std::filesystem::path& file) {
        for (int y = bitmap.height - cellSize.y; filled % columns != 0 && y < bitmap.height; ++y) {
            for (int x = filled % columns * cellSize.x; x < bitmap.width; ++x) bitmap.Set(x, y, bitmap.At(0, 0));
        }
        bitmap.SavePng(file);
    }

private:
    int columns;
    glm::ivec2 cellSize;
    int filled = 0;
    Bitmap bitmap;
};

}  // namespace vantoria
