/*
 * Runs HTTP GET requests in the background on one curl multi handle, driven from the engine's
 * frame loop. Get queues a transfer and returns its id at once; Poll, hooked in after late update,
 * moves the transfers on, turns finished ones into responses and calls their callbacks. A refused
 * address takes the same path, so its error also arrives through the callback. Impl owns the
 * transfers and their curl handles.
 */
#include "engine/web/WebRequests.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <curl/curl.h>
#include <string_view>
#include <vector>

namespace engine {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Curl's process-wide set-up, done once before the first handle.
void EnsureCurlGlobal() {
    // A static local is initialised once, even when several threads arrive together.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

} // namespace

struct WebRequests::Impl {
    struct Transfer {
        RequestId id = 0;
        CURL* easy = nullptr;
        std::size_t maxBytes = 0;
        bool tooLarge = false;
        std::string rejected; // set when the address was refused before starting
        WebResponse response;
        Callback done;
    };

    CURLM* multi = nullptr;
    // Held by pointer because curl keeps the raw address of a Transfer, which must not move when
    // the vector grows.
    std::vector<std::unique_ptr<Transfer>> transfers;
    RequestId nextId = 1;

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Checked before appending, so the body never grows past maxBytes.
        if (transfer->response.body.size() + bytes > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0; // makes curl abort the transfer
        }
        transfer->response.body.append(data, bytes);
        return bytes;
    }

    void Release(Transfer& transfer) {
        if (!transfer.easy)
            return;
        // curl wants an easy handle taken out of the multi handle before it is cleaned up. The
        // null left behind tells Poll that the transfer is over.
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    void Finish(Transfer& transfer, CURLcode result) {
        WebResponse& response = transfer.response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Tested first, because the abort from Write also arrives as a curl error, whose general
        // text would hide the real cause.
        if (transfer.tooLarge) {
            response.error = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (response.status < 200 || response.status >= 300) {
            response.error = "status " + std::to_string(response.status);
        }
        response.ok = response.error.empty();
        if (!response.ok)
            response.body.clear();
        // Comes last, as reading the status above still needs the handle.
        Release(transfer);
    }
};

WebRequests::WebRequests(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(engine) {
    EnsureCurlGlobal();
    impl_->multi = curl_multi_init();
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_.AddHook(Engine::Phase::AfterLateUpdate, [this] { Poll(); });
}

WebRequests::~WebRequests() {
    engine_.RemoveHook(hook_);
    // The easy handles go before the multi handle they belong to. Callbacks of requests still
    // pending are not called.
    for (auto& transfer : impl_->transfers)
        impl_->Release(*transfer);
    curl_multi_cleanup(impl_->multi);
}

bool WebRequests::IsAllowedAddress(const std::string& url, bool allowLoopbackHttp) {
    if (url.find_first_of(" \t\r\n\\") != std::string::npos)
        return false;
    if (StartsWith(url, "https://"))
        return url.size() > 8;
    constexpr std::string_view loopback = "http://127.0.0.1";
    if (!allowLoopbackHttp || !StartsWith(url, loopback.data()))
        return false;
    // Only a port may follow the address, so "http://127.0.0.1:1@elsewhere/" is refused.
    const std::string rest = url.substr(loopback.size());
    const std::string port = rest.substr(0, rest.find('/'));
    if (port.empty())
        return true;
    return port.size() > 1 && port[0] == ':' &&
           std::all_of(port.begin() + 1, port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

WebRequests::RequestId WebRequests::Get(const std::string& url, const WebRequestOptions& options,
                                        Callback done) {
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->id = impl_->nextId++;
    transfer->maxBytes = options.maxBytes;
    transfer->done = std::move(done);
    const RequestId id = transfer->id;
    // With no curl handle the entry already counts as finished, so the next Poll reports it and
    // done is not called from inside Get.
    if (!IsAllowedAddress(url, options.allowLoopbackHttp)) {
        transfer->rejected = "address not allowed: " + url;
        impl_->transfers.push_back(std::move(transfer));
        return id;
    }
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowLoopbackHttp ? "http,https" : "https");
    // A redirect is not followed, so a 302 reply ends in Finish as the error "status 302".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Lets curl turn down a reply by its announced length; Write counts the bytes that really
    // arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets Poll find the transfer from its handle. The pointer stays valid after the move below,
    // which hands over ownership without moving the object.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(impl_->multi, easy);
    impl_->transfers.push_back(std::move(transfer));
    return id;
}

// Drops the request without calling its callback; an id that is not in the list is ignored.
void WebRequests::Cancel(RequestId id) {
    auto& transfers = impl_->transfers;
    for (auto it = transfers.begin(); it != transfers.end(); ++it) {
        if ((*it)->id == id) {
            impl_->Release(**it);
            transfers.erase(it);
            return;
        }
    }
}

// Includes refused requests until Poll has taken them out.
std::size_t WebRequests::pendingCount() const {
    return impl_->transfers.size();
}

void WebRequests::Poll() {
    if (impl_->transfers.empty())
        return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The result is passed on by value, because Finish removes the handle and the message does
        // not outlive that.
        Impl::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer)
            impl_->Finish(*transfer, message->data.result);
    }
    // Callbacks may start or cancel requests, so the finished ones are taken out first.
    std::vector<std::unique_ptr<Impl::Transfer>> finished;
    auto& transfers = impl_->transfers;
    for (auto it = transfers.begin(); it != transfers.end();) {
        Impl::Transfer& transfer = **it;
        if (!transfer.rejected.empty())
            transfer.response.error = transfer.rejected;
        // Null for refused requests and for those Finish has released.
        if (transfer.easy == nullptr) {
            finished.push_back(std::move(*it));
            it = transfers.erase(it);
        } else {
            ++it;
        }
    }
    // Runs in the order the requests were made, over a local list that callbacks cannot change.
    for (auto& transfer : finished)
        if (transfer->done)
            transfer->done(transfer->response);
}

} // namespace engine
