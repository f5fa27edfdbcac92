/*
 * Runs the web request service against small servers on this machine and checks what reaches the
 * callbacks. A typical test sets a route, then Fetch starts the request and steps the engine until
 * the callback has stored a response. Replies are delivered while the engine steps, so a request
 * left without steps would not finish. Engine and server belong to the fixture and are new for
 * each test.
 */
#include "engine/web/WebRequests.h"

#include "engine/core/Engine.h"
#include "tests/engine/web/LocalHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using engine::WebRequestOptions;
using engine::WebRequests;
using engine::WebResponse;
using web_test::LocalHttpServer;
using web_test::Route;

// Plain http to the local server is refused unless allowLoopbackHttp is set, so tests that expect
// a connection take their options from here.
WebRequestOptions Loopback(long timeoutMs = 5000, size_t maxBytes = 64 * 1024) {
    return {.timeoutMs = timeoutMs, .maxBytes = maxBytes, .allowLoopbackHttp = true};
}

class WebRequestsTest : public ::testing::Test {
protected:
    // Steps frames (with a little real time between them) until the request's callback ran.
    std::optional<WebResponse> Fetch(const std::string& url, const WebRequestOptions& options) {
        std::optional<WebResponse> result;
        web().Get(url, options, [&result](const WebResponse& response) { result = response; });
        EXPECT_FALSE(result) << "never called back inside Get";
        // The limit is real time and well above the 5 s default of Loopback, so a request that
        // times out still reports through its callback. An empty result therefore means that no
        // callback came.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!result && std::chrono::steady_clock::now() < giveUp) {
            engine.Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }
    WebRequests& web() { return engine.Service<WebRequests>(); }

    engine::Engine engine;
    LocalHttpServer server;
};

TEST_F(WebRequestsTest, DeliversTheReplyFromTheFrameLoop) {
    server.Set("/a.txt", Route{200, "hello: \"world\""});
    const auto reply = Fetch(server.base() + "a.txt", Loopback());
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "hello: \"world\"");
    EXPECT_EQ(web().pendingCount(), 0u);
}

TEST_F(WebRequestsTest, FailuresCarryNoBody) {
    struct Case {
        const char* what;
        Route route;
        WebRequestOptions options;
    };
    // The two size cases share a cap of 4096. With the length announced, 5000 bytes can be refused
    // early; without it, the excess shows only while the body arrives. The slow reply takes 3000
    // ms against a timeout of 300 ms.
    const Case cases[] = {
        {"error status", Route{500, "oops"}, Loopback()},
        {"reply over the size cap", Route{200, std::string(5000, 'x')}, Loopback(5000, 4096)},
        {"reply over the size cap, length not announced",
         Route{.body = std::string(50000, 'x'), .announceLength = false}, Loopback(5000, 4096)},
        {"slow server", Route{200, "late", "", 3000}, Loopback(300)},
        {"redirect to another scheme is not followed", Route{302, "", "Location: file:///etc/passwd\r\n"},
         Loopback()},
    };
    for (const Case& c : cases) {
        server.Set("/case", c.route);
        const auto reply = Fetch(server.base() + "case", c.options);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_FALSE(reply->ok) << c.what;
        EXPECT_TRUE(reply->body.empty()) << c.what;
        EXPECT_FALSE(reply->error.empty()) << c.what;
    }
}

TEST_F(WebRequestsTest, RefusedAddressesFailWithoutAnyConnection) {
    // This route would answer and be counted if the first address were fetched, which gives the
    // count of 0 below its meaning.
    server.Set("/a", Route{200, "x"});
    const std::string refused[] = {server.base() + "a", "file:///etc/passwd", "javascript:alert(1)",
                                   "ftp://127.0.0.1/a", "http://example.org/a"};
    for (const std::string& url : refused) {
        // Loopback permission is left at its default, so even the running server's own address is
        // refused. The refusal still arrives through the callback.
        const auto reply = Fetch(url, {.timeoutMs = 1000});
        ASSERT_TRUE(reply) << url;
        EXPECT_FALSE(reply->ok) << url;
    }
    EXPECT_EQ(server.requestCount(), 0);
    // These start like the loopback address but are not it: text before "@" is user information,
    // so the host of the second is example.org. The third has a colon without a port. Comparing
    // only the beginning of the address would let them through.
    for (const char* elsewhere : {"http://127.0.0.1.example.org/", "http://127.0.0.1:80@example.org/",
                                  "http://127.0.0.1:/", "http://127.0.0.1@example.org/"})
        EXPECT_FALSE(WebRequests::IsAllowedAddress(elsewhere, true)) << elsewhere;
    EXPECT_TRUE(WebRequests::IsAllowedAddress("http://127.0.0.1:8080/a", true));
    EXPECT_TRUE(WebRequests::IsAllowedAddress("https://promo.example.org/", false));
}

TEST_F(WebRequestsTest, CancelledRequestsNeverCallBack) {
    server.Set("/slow", Route{200, "x", "", 200});
    bool called = false;
    const auto id =
        web().Get(server.base() + "slow", Loopback(), [&called](const WebResponse&) { called = true; });
    engine.Step(1 / 60.f);
    web().Cancel(id);
    EXPECT_EQ(web().pendingCount(), 0u);
    // Thirty sleeps of 10 ms last at least 300 ms, longer than the server's 200 ms delay, so a
    // late reply would have time to show up.
    for (int i = 0; i < 30; ++i) {
        engine.Step(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(called);
}

TEST_F(WebRequestsTest, HttpsChecksTheCertificate) {
    web_test::LocalHttpsServer https;
    if (!https.ok())
        GTEST_SKIP() << "openssl could not start a local TLS server";
    https.Put("config.yaml", "name_0: \"A\"\n");
    // Both fetches ask for the same file and differ only in caFile, so the failure of the second
    // comes from the certificate.
    const auto trusted = Fetch(https.base() + "config.yaml", {.caFile = https.caFile()});
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->ok) << trusted->error;
    EXPECT_EQ(trusted->body, "name_0: \"A\"\n");
    const auto untrusted = Fetch(https.base() + "config.yaml", {});
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->ok) << "a self-signed certificate must not be accepted by default";
}

} // namespace
