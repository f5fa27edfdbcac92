#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A list of listeners to call when something happens (a button's onClick).  Listeners run in the
// order they were added; one may add or remove listeners while it runs (the change applies from
// the next call) or destroy the object that owns the event.
class UiEvent {
public:
    using ListenerId = uint64_t;

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke() const;

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace engine
