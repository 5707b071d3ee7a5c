#pragma once

#include "engine/core/error.h"

namespace vantoria {

// A part of the engine of which there is one. Engine owns them all, which makes its members the whole list of the
// engine's global state; everyone else reaches one through Get().
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static T& Get() {
        if (!current) throw Error("the engine is not running");
        return *static_cast<T*>(current);
    }
    static bool exists() { return current != nullptr; }

protected:
    System() { current = this; }
    ~System() { current = nullptr; }

private:
    static inline System* current = nullptr;
};

}  // namespace vantoria
