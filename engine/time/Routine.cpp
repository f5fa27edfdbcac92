/*
 * Gives each coroutine handle a single owning Routine, which destroys it when overwritten or
 * destructed.
 */
#include "engine/time/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        // Emptied so the source's destructor won't destroy it again.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

} // namespace engine
