#pragma once

#include "engine/scene/type.h"

namespace vantoria::JMethod {

// A new record with only what a save would hold of this one.
template <class T>
T Duplicate(const T& record) {
    return ReadSavedRecord<T>(WriteRecord(record));
}

}  // namespace vantoria::JMethod
