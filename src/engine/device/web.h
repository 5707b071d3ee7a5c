#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace vantoria {

struct WebRequest {
    std::string address;
    std::vector<std::pair<std::string, std::string>> form;  // Makes it a POST.
    float timeout = 15;                                     // Seconds of the wall clock, for all of it.
    size_t sizeLimit = size_t{1} << 20;
};

struct WebAnswer {
    std::string body;
    std::string error;  // Empty on success. An HTTP status of 400 or more is an error too.
};

// Requests over http and https only, also after a redirect, with certificates checked.
class Web : public System<Web> {
public:
    using Callback = std::function<void(const WebAnswer&)>;

    // Frames that run faster than the wall clock would outrun every server, so then each may wait a little.
    explicit Web(float secondsToWaitEachFrame);
    ~Web();

    // Answered on a later frame. The request ends unanswered when its owner does.
    void Send(WebRequest request, const Tracked& owner, Callback callback);
    bool isBusy() const { return !transfers.empty(); }
    // For the engine's frame.
    void Poll();

    // Makes any text safe as one value of a query or a form.
    static std::string Escape(std::string_view text);

private:
    struct Session;
    struct Transfer;

    void Advance();

    float secondsToWait;
    std::unique_ptr<Session> session;  // None until the first request that can be sent.
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace vantoria
