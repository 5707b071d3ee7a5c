/*
 * Reads the ground's heights, from a picture or from plain samples, into a field that repeats with
 * the world. ReadHeights finds the picture first, takes the samples instead if SamplesFor accepts
 * them, and returns a future either way. Both readers turn step counts into heights through
 * HeightOf, so equal counts give equal floats and CheckBakedHeights can compare them exactly.
 */
#include "engine/scenery/height_map.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/physics/height_field.h"
#include "engine/render/bitmap.h"
#include "engine/scenery/endless.h"

namespace vantoria {
namespace {

// Both hold a count of steps above a floor for each sample: the picture in its red (the high byte) and green.
constexpr float kFloor = -256;
// Two bytes reach from -256 to just under 1792; 8192 steps make a height of 0.
constexpr float kStep = 1.0F / 32;

std::string PicturePath(const std::string& files) {
    return files + "_heights.png";
}

std::string SamplesPath(const std::string& files) {
    return files + "_heights.bin";
}

// Only reserves the heights, which the readers then append in file order. The cell size comes from
// the columns alone: 2048 of them make cells of 6.
std::shared_ptr<HeightField> EmptyField(int columns, int rows) {
    auto field = std::make_shared<HeightField>(HeightField{.columns = columns,
                                                           .rows = rows,
                                                           .cellSize = kWorldPeriod / static_cast<float>(columns),
                                                           .origin = Vec2(-kWorldPeriod / 2),
                                                           .repeats = true});
    field->heights.reserve(size_t(columns) * rows);
    return field;
}

float HeightOf(int steps) {
    return kFloor + static_cast<float>(steps) * kStep;
}

// Runs on a thread of its own too.
Heights ReadPicture(const std::filesystem::path& file) {
    const Bitmap map = Bitmap::Load(file);
    auto field = EmptyField(map.width, map.height);
    for (size_t i = 0; i < map.bytes.size(); i += 4) {
        field->heights.push_back(HeightOf(map.bytes[i] << 8 | map.bytes[i + 1]));
    }
    return field;
}

Heights ReadSamples(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw Error("{}: it cannot be read", file.string());
    const size_t samples = bytes->size() / 2;
    const auto side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(samples))));
    // Multiplying the rounded root back refuses odd bytes and counts that are no square: 10 bytes
    // are 5 samples with a root of 2, but 2 * 2 * 2 is 8.
    if (side < 2 || size_t(side) * side * 2 != bytes->size()) {
        throw Error("{}: it holds no square of heights", file.string());
    }
    auto field = EmptyField(side, side);
    for (size_t i = 0; i < bytes->size(); i += 2) {
        // The low byte comes first here, unlike in the picture. The casts keep a byte above 127
        // from turning negative where char is signed.
        field->heights.push_back(HeightOf(uint8_t((*bytes)[i]) | uint8_t((*bytes)[i + 1]) << 8));
    }
    return field;
}

std::filesystem::path LocatePicture(const std::string& files) {
    const auto picture = Assets::Get().Locate(PicturePath(files));
    if (!picture) throw Error("there is no asset {}", PicturePath(files));
    return *picture;
}

std::optional<std::filesystem::path> SamplesFor(const std::filesystem::path& picture, const std::string& files) {
    auto samples = Assets::Get().Locate(SamplesPath(files));
    if (!samples || samples->parent_path() != picture.parent_path()) return std::nullopt;
    // With error codes a time that cannot be read does not throw, and just sends the caller to the
    // picture.
    std::error_code bakedFailure, paintedFailure;
    const auto bakedAt = std::filesystem::last_write_time(*samples, bakedFailure);
    const auto paintedAt = std::filesystem::last_write_time(picture, paintedFailure);
    if (bakedFailure || paintedFailure || bakedAt < paintedAt) return std::nullopt;
    return samples;
}

}  // namespace

std::shared_future<Heights> ReadHeights(const std::string& files) {
    const std::filesystem::path picture = LocatePicture(files);
    if (const auto samples = SamplesFor(picture, files)) {
        // Runs in the thread that first waits for the result, so a bad samples file throws there
        // and not here.
        return std::async(std::launch::deferred, ReadSamples, *samples);
    }
    Bitmap::ReadyDecoders();
    return std::async(std::launch::async, ReadPicture, picture);
}

// Compares whatever samples are found, even ones that SamplesFor would pass over. Having none
// counts as nothing wrong, while a failed read comes back as the message.
std::optional<std::string> CheckBakedHeights(const std::string& files) {
    const auto samples = Assets::Get().Locate(SamplesPath(files));
    if (!samples) return std::nullopt;
    try {
        if (ReadSamples(*samples)->heights == ReadPicture(LocatePicture(files))->heights) return std::nullopt;
        return fmt::format("{} does not hold the heights of {}: bake them again", SamplesPath(files),
                           PicturePath(files));
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace vantoria
