#pragma once

#include <utility>

namespace vantoria {

// A text or a list that a save may hold as null. It is used like an empty one, and is saved as null again for as long
// as nothing has been put into it.
template <class T>
class MaybeAbsent : public T {
public:
    MaybeAbsent() = default;
    explicit MaybeAbsent(T content) : T(std::move(content)), wasAbsent(false) {}

    MaybeAbsent& operator=(T content) {
        T::operator=(std::move(content));
        wasAbsent = false;
        return *this;
    }

    T& content() { return *this; }
    const T& content() const { return *this; }
    bool isAbsent() const { return wasAbsent && this->empty(); }
    void SetAbsent(bool absent) { wasAbsent = absent; }

private:
    bool wasAbsent = true;
};

}  // namespace vantoria
