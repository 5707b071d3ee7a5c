#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace vantoria {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

// Made by the first tracked thing, so it outlives them all, static ones too.
Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        generations = slots.generations.data();
    } else {
        slot = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    ++generations[slot];
    TheSlots().free.push_back(slot);
}

void ThrowEmptyHandle() {
    throw Error("followed an empty handle");
}

}  // namespace vantoria
