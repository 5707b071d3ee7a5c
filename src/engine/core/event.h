#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace vantoria {

// Listeners that are called in the order in which they subscribed. A subscription ends with its owner, so only a
// listener that wants to stop sooner needs to unsubscribe. A copy of an event has no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is taken from the other event.
    Event& operator=(const Event&) { return *this; }

    void Subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        Rewrite().push_back({owner, std::move(handler)});
    }
    template <class Owner, class Base>
    void Subscribe(Owner& owner, void (Base::*handler)(Args...)) {
        Subscribe(owner, [&owner, handler](Args... args) { (owner.*handler)(args...); });
    }

    // Ends the owner's most recent subscription.
    void Unsubscribe(const Tracked& owner) {
        Listeners& list = Rewrite();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& l) { return l.owner == &owner; });
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    void Clear() { listeners.reset(); }

    // Calls the listeners as they were when it began, whatever they change meanwhile.
    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };
    using Listeners = std::vector<Listener>;

    // The list to change: never the one that a raise is going through.
    Listeners& Rewrite() {
        if (!listeners) listeners = std::make_shared<Listeners>();
        if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
        std::erase_if(*listeners, [](const Listener& listener) { return !listener.owner; });
        return *listeners;
    }

    std::shared_ptr<Listeners> listeners;
};

}  // namespace vantoria
