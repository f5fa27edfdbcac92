#pragma once

#include "engine/web/WebPicture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Engine;

// Stores downloaded pictures (SaveDownloadedPicture) on a worker thread of its own, so that
// decoding, scaling, encoding and writing never hold up a frame.  Each job's callback is called on
// the main thread from the frame loop, exactly once, unless the job is cancelled first.
class PictureStore {
public:
    struct Result {
        std::optional<std::string> path; // the file written; empty when refused
        std::string problem;             // why it was refused
    };
    using JobId = std::uint64_t;
    using Callback = std::function<void(const Result&)>;

    explicit PictureStore(Engine& engine);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    JobId Store(std::string bytes, const PictureLimits& limits, std::string pngPath, Callback done);
    void Cancel(JobId id);
    std::size_t pendingCount() const;
    // Delivers finished jobs; the frame loop calls it once a frame.
    void Poll();

private:
    struct Job {
        JobId id;
        std::string bytes;
        PictureLimits limits;
        std::string path;
    };
    void Work();

    Engine& engine_;
    std::uint64_t hook_ = 0;
    JobId nextId_ = 1;
    std::map<JobId, Callback> callbacks_; // main thread only

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::pair<JobId, Result>> finished_;
    bool stopping_ = false;
    std::thread worker_; // last: it starts once everything above exists
};

} // namespace engine
