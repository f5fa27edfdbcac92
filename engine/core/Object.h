#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene.  Each object carries a liveness token so that weak
// handles (Ref) can tell when it is gone without owning it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return instanceId_; }
    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    uint64_t instanceId_;
    std::shared_ptr<int> life_;
};

} // namespace engine
