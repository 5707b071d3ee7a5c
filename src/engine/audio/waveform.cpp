/*
 * Decodes a WAV file held in memory by walking its chunks. FromWav finds the format, checks it,
 * and copies the samples of the data chunk as they are. Chunk sizes are checked against the bytes
 * that are there, and one that is too large throws an Error.
 */
#include "engine/audio/waveform.h"

#include <bit>
#include <cstring>

#include "engine/core/error.h"

namespace vantoria {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie in memory");

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    if (offset + sizeof(T) > bytes.size()) throw Error("the WAV file is cut short");
    T value;
    // Copied, since the offset may not be aligned for T.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::string_view Chunk(std::string_view file, std::string_view name) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8;
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const size_t size = ReadAt<uint32_t>(file, at + name.size());
        // The loop's condition keeps this subtraction from going below zero.
        if (size > file.size() - at - kChunkHeader) throw Error("the WAV file is cut short");
        if (file.substr(at).starts_with(name)) return file.substr(at + kChunkHeader, size);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    throw Error("the WAV file has no \"{}\" chunk", name);
}

// Copied straight from the file's 16 bytes, so the order and sizes of the members must stay.
struct Format {
    uint16_t encoding, channels;
    uint32_t rate, bytesPerSecond;
    uint16_t frameBytes, bits;
};

}  // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
    constexpr uint16_t kPcm = 1;
    constexpr uint32_t kHighestRate = 192000;
    if (!bytes.starts_with("RIFF")) throw Error("not a WAV file");
    const auto format = ReadAt<Format>(Chunk(bytes, "fmt "), 0);
    const bool playable =
        format.encoding == kPcm && format.bits == 16 && format.rate > 0 && format.rate <= kHighestRate;
    if (!playable || format.channels < 1 || format.channels > 2) throw Error("not 16-bit mono or stereo sound");

    const std::string_view data = Chunk(bytes, "data");
    // Counts whole frames: 10 bytes of stereo give 2 frames, and the last 2 bytes are dropped.
    const size_t frames = data.size() / sizeof(int16_t) / format.channels;
    if (frames == 0) throw Error("the WAV file is empty");
    Waveform waveform{format.channels, static_cast<int>(format.rate), std::vector<int16_t>(frames * format.channels)};
    std::memcpy(waveform.samples.data(), data.data(), waveform.samples.size() * sizeof(int16_t));
    return waveform;
}

}  // namespace vantoria
