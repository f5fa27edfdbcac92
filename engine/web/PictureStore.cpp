/*
 * Hands pictures to one worker thread and brings the results back to the frame loop. Store queues
 * a job, Work saves it and files the result, and Poll, hooked in after the late update, calls the
 * callback. The mutex guards the queues and the stop flag; the callback map is outside it and so
 * belongs to the main thread.
 */
#include "engine/web/PictureStore.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

PictureStore::PictureStore(Engine& engine) : engine_(engine), worker_([this] { Work(); }) {
    hook_ = engine_.AddHook(Engine::Phase::AfterLateUpdate, [this] { Poll(); });
}

PictureStore::~PictureStore() {
    // Unhooks first so that no frame polls a dying store. Queued jobs are dropped, a running one
    // is waited for, and their callbacks are not called.
    engine_.RemoveHook(hook_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

PictureStore::JobId PictureStore::Store(std::string bytes, const PictureLimits& limits, std::string pngPath,
                                        Callback done) {
    const JobId id = nextId_++;
    callbacks_[id] = std::move(done);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({id, std::move(bytes), limits, std::move(pngPath)});
    }
    wake_.notify_one();
    return id;
}

void PictureStore::Cancel(JobId id) {
    callbacks_.erase(id);
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [id](const Job& job) { return job.id == id; });
}

std::size_t PictureStore::pendingCount() const {
    return callbacks_.size();
}

void PictureStore::Poll() {
    std::vector<std::pair<JobId, Result>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    // Runs without the lock, so a callback may call Store or Cancel; each entry is erased before
    // its call for the same reason.
    for (auto& [id, result] : done) {
        const auto found = callbacks_.find(id);
        if (found == callbacks_.end())
            continue; // cancelled while it ran
        Callback callback = std::move(found->second);
        callbacks_.erase(found);
        if (callback)
            callback(result);
    }
}

void PictureStore::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Saving is slow, so the lock is released to keep Store and Poll from waiting on it.
        lock.unlock();
        Result result;
        result.path = SaveDownloadedPicture(job.bytes, job.limits, job.path, &result.problem);
        lock.lock();
        finished_.emplace_back(job.id, std::move(result));
    }
}

} // namespace engine
