#pragma once

#include <string>
#include <vector>

#include "bake/sounds/score.h"
#include "bake/sounds/voice.h"

namespace vantoria::bake::sounds {

// An instrument and the notes it plays.
struct Track {
    std::vector<Voice> instrument;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;   // -1 is left, 1 is right.
    float room = 1;  // Its share of the sound's reverberation.
    float echo = 0;  // The strength of a dotted-quaver echo.
};

struct Sound {
    std::string name;
    float seconds = 1;
    bool loops = false;
    bool stereo = false;  // Only a mono sound can be placed in the world.
    float loudness = -18;
    float tempo = 120;
    std::vector<Voice> voices;
    std::vector<Track> tracks;
    float echoSeconds = 0, echoFeedback = 0;
    float reverbSeconds = 0, reverbLevel = 0;
};

// The finished channels.
std::vector<Samples> Render(const Sound& sound);

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const std::vector<Samples>& channels);

}  // namespace vantoria::bake::sounds
