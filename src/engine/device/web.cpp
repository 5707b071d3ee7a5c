/*
 * Carries web requests on one shared libcurl multi handle. Send queues a transfer and at most
 * starts it; the bytes move and the callbacks run inside Poll, so nothing is answered unless Poll
 * keeps being called. A transfer that gets an answer goes through End first, whether it was
 * refused, failed or succeeded, and Poll then hands that answer over. If the owner goes first,
 * Poll drops the transfer without a call.
 */
#include "engine/device/web.h"

#include <curl/curl.h>

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 6;
constexpr const char* kProtocols = "http,https";

long Milliseconds(float seconds) {
    return std::lround(seconds * 1000);
}

// Why the request cannot even be tried, or the empty text.
std::string RefusalOf(const std::string& address) {
    const bool isWeb = curl_strnequal(address.c_str(), "http://", 7) || curl_strnequal(address.c_str(), "https://", 8);
    // libcurl gets the address as a C string, which would stop at a zero byte and so differ from
    // the text checked here.
    if (!isWeb || address.find('\0') != std::string::npos) return "not an http or https address";
    return Device::Get().isOnline ? "" : "the network is not reachable";
}

// Escapes keys and values alike, so that a "&" or "=" inside them cannot split a field: a = "1 2"
// and b = "x&y" become "a=1%202&b=x%26y".
std::string EncodeForm(const WebRequest& request) {
    std::string encoded;
    for (const auto& [key, value] : request.form) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Web::Escape(key), Web::Escape(value));
    }
    return encoded;
}

}  // namespace

// Has to outlive the transfers, whose destructors still use multi. Web declares session before
// transfers, so it is destroyed after them.
struct Web::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

struct Web::Transfer {
    ~Transfer() {
        // A refused request never got a handle.
        if (!easy) return;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // Gives libcurl the address of this object, so a Transfer must not move once started. The list
    // holds pointers for that reason and may itself grow freely.
    void Start(const WebRequest& request, CURLM* session) {
        multi = session;
        sizeLimit = request.sizeLimit;
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // The encoded form is a temporary, so libcurl has to take its own copy. Setting it also
        // turns the request into a POST.
        if (!request.form.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request).c_str());
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) End("the request could not be started");
    }

    void End(std::string error) {
        isDone = true;
        if (!error.empty()) answer = {.body = {}, .error = std::move(error)};
    }

    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Advance
    // reports as an answer that is too large. A body of exactly sizeLimit bytes still passes.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.answer.body.size() + count > self.sizeLimit) return 0;
        self.answer.body.append(bytes, count);
        return count;
    }

    Ref<const Tracked> owner;
    Callback callback;
    WebAnswer answer;
    size_t sizeLimit = 0;
    bool isDone = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
};

Web::Web(float secondsToWaitEachFrame) : secondsToWait(secondsToWaitEachFrame) {}

Web::~Web() = default;

void Web::Send(WebRequest request, const Tracked& owner, Callback callback) {
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>());
    transfer.owner = owner;
    transfer.callback = std::move(callback);
    // Even a refusal waits for Poll, so the callback never runs inside Send.
    if (std::string refusal = RefusalOf(request.address); !refusal.empty()) return transfer.End(std::move(refusal));
    if (!session) session = std::make_unique<Session>();
    transfer.Start(request, session->multi);
}

void Web::Poll() {
    std::erase_if(transfers, [](const auto& transfer) { return !transfer->owner; });
    if (transfers.empty()) return;
    // A refused request is done at once, so one that is not done has been started, and Advance can
    // rely on a session.
    if (std::ranges::any_of(transfers, [](const auto& transfer) { return !transfer->isDone; })) Advance();

    // A callback may send further requests, or end the owner of one that is also done.
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto& transfer : transfers) {
        if (transfer->isDone) done.push_back(std::move(transfer));
    }
    std::erase(transfers, nullptr);
    for (const auto& transfer : done) {
        if (transfer->owner) Guarded(nullptr, [&] { transfer->callback(transfer->answer); });
    }
}

void Web::Advance() {
    int count = 0;
    // Returns as soon as there is something to do, and at once when secondsToWait is 0. A sixtieth
    // of a second is rounded to 17 ms.
    curl_multi_poll(session->multi, nullptr, 0, static_cast<int>(Milliseconds(secondsToWait)), nullptr);
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        const auto found = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
        if (message->msg != CURLMSG_DONE || found == transfers.end()) continue;
        const CURLcode result = message->data.result;
        if (result == CURLE_WRITE_ERROR) {
            (*found)->End("the answer is too large");
        } else {
            (*found)->End(result == CURLE_OK ? "" : curl_easy_strerror(result));
        }
    }
}

std::string Web::Escape(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        if (kPlain.find(letter) != kPlain.npos) {
            escaped += letter;
        } else {
            // Works on bytes, so a letter of two bytes in UTF-8 gives two escapes: é becomes
            // %C3%A9. Without the cast a byte above 127 could count as negative and print a minus
            // sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

}  // namespace vantoria
