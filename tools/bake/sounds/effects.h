#pragma once

#include <vector>

#include "bake/sounds/dsp.h"

namespace vantoria::bake::sounds {

// Where `loops` is set, the samples are a circle: what rings on past the end comes in again at the start.

void AddEcho(Samples& samples, float seconds, float feedback, bool loops);

// The sound of a room alone, dying away in `seconds`. Each channel gets a slightly different room, for width.
Samples Reverberate(const Samples& dry, float seconds, int channel, bool loops);

// Brings the loudest fifth of a second to `decibels` (as the ear weighs it) and rounds off peaks below full scale.
void Master(std::vector<Samples>& channels, float decibels, bool loops);

}  // namespace vantoria::bake::sounds
