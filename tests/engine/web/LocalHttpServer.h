/*
 * Gives web tests real servers to talk to on a port picked by the system. The plain server accepts
 * connections on one thread and answers each on a detached thread, which looks the path up in a
 * route table that tests may change while it runs. The HTTPS server makes a key and certificate in
 * its own temporary folder, starts openssl as a child process there and waits until the port
 * accepts connections; tests check ok() before using it. Both clean up in their destructors.
 */
#pragma once
// Test servers on 127.0.0.1: a plain HTTP one with scripted routes, and an HTTPS one (openssl's
// own file server) with a self-signed certificate made for the test.

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace web_test {

struct Route {
    int status = 200;
    std::string body;
    std::string extraHeaders;   // whole lines, each ending in \r\n
    int delayMs = 0;            // before the reply is sent
    bool announceLength = true; // false: the size is known only when the connection closes
};

// Listens on 127.0.0.1 only, and stops by itself after maxLifetime even if a test never ends,
// so a hostile server of a test cannot outlive it.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::chrono::seconds maxLifetime = std::chrono::seconds(120))
        : stopAt_(std::chrono::steady_clock::now() + maxLifetime) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port is left at zero, so the system picks a free one and getsockname reads it back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 16);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters. Once the accept thread is joined, no new answer can start; then the
    // detached answers, which still use this object, are waited for; only then does the socket
    // close.
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        while (active_ > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        close(listener_);
    }

    // The path is matched whole, leading slash included, as it stands in the request line. Setting
    // a path again replaces its route.
    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requestCount() const { return requests_; }

private:
    void Serve() {
        while (!stop_ && std::chrono::steady_clock::now() < stopAt_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to its condition, so a stop or the end of the
            // lifetime is noticed even when nobody connects.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            // Counted before the thread starts; if the thread did it itself, the destructor could
            // see zero while an answer was about to begin.
            ++active_;
            std::thread([this, client] {
                Answer(client);
                --active_;
            }).detach();
        }
    }
    void Answer(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<size_t>(got));
        }
        // Counts every request that gets this far, including those for unknown paths.
        ++requests_;
        // For "GET /a.png HTTP/1.1" start is 4 and the next space is at 10, giving "/a.png". With
        // no space at all, npos + 1 wraps to 0 and the whole text becomes the path.
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Route route{404, "missing", "", 0};
        {
            // The route is copied under the lock, so the delay and the sending below hold up
            // neither Set nor other answers.
            std::lock_guard lock(mutex_);
            if (auto found = routes_.find(path); found != routes_.end())
                route = found->second;
        }
        // Sleeps in 10 ms slices so that a long delay ends early when the server is being
        // destroyed.
        for (int waited = 0; waited < route.delayMs && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string length =
            route.announceLength ? "Content-Length: " + std::to_string(route.body.size()) + "\r\n" : "";
        const std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " X\r\n" + length +
                                  "Connection: close\r\n" + route.extraHeaders + "\r\n" + route.body;
        // MSG_NOSIGNAL turns a client that has already hung up into a plain error; otherwise
        // SIGPIPE could end the test process.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::chrono::steady_clock::time_point stopAt_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> active_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread thread_;
};

// `openssl s_server -WWW` serving the files of a fresh folder over TLS with a certificate for
// 127.0.0.1 that only caFile() trusts.  ok() is false when openssl is missing or did not start.
class LocalHttpsServer {
public:
    LocalHttpsServer() {
        namespace fs = std::filesystem;
        // The process id and the object's address together keep parallel test runs, and several
        // servers within one run, in separate folders.
        folder_ = fs::temp_directory_path() / ("tm-https-" + std::to_string(getpid()) + "-" +
                                               std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(folder_);
        const std::string make =
            "cd '" + folder_.string() +
            "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem"
            " -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
            " >/dev/null 2>&1";
        // Returning here leaves pid_ at -1 and ok_ false, so the destructor has only the folder to
        // remove.
        if (std::system(make.c_str()) != 0)
            return;
        port_ = FreePort();
        pid_ = fork();
        if (pid_ == 0) {
            // The child moves into the folder because -WWW serves files relative to the working
            // directory, and the certificate and key are named relative to it too.
            if (chdir(folder_.c_str()) != 0)
                _exit(127);
            const std::string accept = "127.0.0.1:" + std::to_string(port_);
            execlp("openssl", "openssl", "s_server", "-quiet", "-WWW", "-accept", accept.c_str(), "-cert",
                   "cert.pem", "-key", "key.pem", static_cast<char*>(nullptr));
            // Reached only if openssl could not be started. _exit leaves without running the exit
            // handlers and flushing the buffers copied from the test process.
            _exit(127);
        }
        ok_ = WaitUntilListening();
    }
    ~LocalHttpsServer() {
        // The test matters: kill with -1 would signal every process the user may signal. Waiting
        // reaps the child and makes sure it is gone before its folder is deleted.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    bool ok() const { return ok_; }
    void Put(const std::string& name, const std::string& content) const {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string caFile() const { return (folder_ / "cert.pem").string(); }

private:
    static int FreePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }
    // Tries a bare TCP connection up to 200 times with 25 ms between, so about five seconds before
    // giving up. Each try uses a new socket, since one whose connect failed cannot portably be
    // reused.
    bool WaitUntilListening() const {
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int probe = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port_));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(probe);
            if (connected)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    std::filesystem::path folder_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ok_ = false;
};

} // namespace web_test
