/*
 * Answers transform and name queries through the owning game object, if any.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

} // namespace engine
