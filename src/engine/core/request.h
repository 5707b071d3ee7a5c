#pragma once

#include "engine/core/event.h"

namespace vantoria {

// An event that asks for something. The last listener's answer counts; without listeners it is the empty value.
template <class Result, class... Args>
class Request {
public:
    void Subscribe(const Tracked& owner, std::function<Result(Args...)> handler) {
        event.Subscribe(owner, [handler](Result& answer, Args... args) { answer = handler(args...); });
    }
    void Unsubscribe(const Tracked& owner) { event.Unsubscribe(owner); }

    Result Raise(Args... args) const {
        Result answer{};
        event.Raise(answer, args...);
        return answer;
    }

private:
    Event<Result&, Args...> event;
};

}  // namespace vantoria
