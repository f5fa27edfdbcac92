#include "engine/ui/UiEvent.h"

namespace engine {

UiEvent::ListenerId UiEvent::AddListener(std::function<void()> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void UiEvent::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void UiEvent::RemoveAllListeners() {
    listeners_.clear();
}

void UiEvent::Invoke() const {
    // The listeners as they stand now: the list may change (or go away with its owner) meanwhile.
    const std::vector<Listener> calls = listeners_;
    for (const Listener& l : calls)
        if (l.call)
            l.call();
}

} // namespace engine
