#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Camera;

// The enabled cameras of an engine, in the order they were enabled.
class CameraRegistry {
public:
    void Add(Camera* c) {
        if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end())
            cameras_.push_back(c);
    }
    void Remove(Camera* c) { std::erase(cameras_, c); }
    const std::vector<Camera*>& cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;
};

} // namespace engine
