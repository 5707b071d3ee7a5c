#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace vantoria {

class Object;

// A pool's free instances, oldest first. Once it has grown it allocates nothing.
class FreeList {
public:
    // An object that is already in the list stays where it is, or two owners would be handed the same one.
    void Add(Object& object);
    // None when it is empty. Instances that were destroyed meanwhile are passed over.
    Object* Take();

private:
    std::vector<Ref<Object>> objects;
};

}  // namespace vantoria
