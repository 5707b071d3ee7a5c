#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantoria {

// Something that handles can point to. They read as empty once it is gone.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

private:
    template <class T>
    friend class Ref;

    // A slot's number goes up each time its holder dies. Slot 0 is never held.
    static inline constinit uint32_t* generations = nullptr;
    uint32_t slot;
};

[[noreturn]] void ThrowEmptyHandle();

// A handle: a pointer that goes empty when its target is destroyed. Following an empty one throws an Error, which the
// engine logs as that hook's failure. T may be incomplete wherever the handle is not being pointed at something.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (!target) return;
        slot = static_cast<const Tracked*>(target)->slot;
        generation = Tracked::generations[slot];
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target(other.get()), slot(other.slot), generation(other.generation) {}

    T* get() const { return target && Tracked::generations[slot] == generation ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!get()) ThrowEmptyHandle();
        return *target;
    }
    T* operator->() const { return &**this; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

}  // namespace vantoria
