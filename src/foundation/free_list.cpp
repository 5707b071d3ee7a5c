/*
 * Keeps released objects in the order they came and hands them out from the front, dropping
 * references whose object is gone or doomed along the way.
 */
#include "foundation/free_list.h"

#include "engine/scene/component.h"

namespace vantoria {

void FreeList::Add(Object& object) {
    if (std::ranges::find(objects, &object, &Ref<Object>::get) == objects.end()) objects.emplace_back(object);
}

Object* FreeList::Take() {
    while (!objects.empty()) {
        Object* oldest = objects.front().get();
        objects.erase(objects.begin());
        if (oldest && !oldest->isDoomed()) return oldest;
    }
    return nullptr;
}

}  // namespace vantoria
