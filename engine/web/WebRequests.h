#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct WebRequestOptions {
    long timeoutMs = 10000;
    std::size_t maxBytes = 64 * 1024; // a longer reply fails as too large
    // Plain http is refused except to 127.0.0.1, and only when a test asks for it.
    bool allowLoopbackHttp = false;
    std::string caFile; // extra trusted certificates (PEM), for a test's own server
};

struct WebResponse {
    bool ok = false; // transport succeeded and the status is 2xx
    long status = 0;
    std::string body;
    std::string error; // why it failed, for the log
};

// GET requests run side by side without blocking the frame; each one's callback is called on the
// main thread from the frame loop, exactly once, unless the request is cancelled first.  Only https
// with certificate checks is used and redirects are never followed, so a reply always comes from
// the address that was asked for.
class WebRequests {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const WebResponse&)>;

    explicit WebRequests(Engine& engine);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // An address the options do not allow fails on the next poll, like any other error.
    RequestId Get(const std::string& url, const WebRequestOptions& options, Callback done);
    void Cancel(RequestId id);
    std::size_t pendingCount() const;
    // Advances the transfers and delivers finished ones; the frame loop calls it once a frame.
    void Poll();

    static bool IsAllowedAddress(const std::string& url, bool allowLoopbackHttp);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Engine& engine_;
    std::uint64_t hook_ = 0;
};

} // namespace engine
