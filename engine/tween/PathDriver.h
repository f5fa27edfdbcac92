#pragma once

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenState.h"

#include <vector>

namespace engine {

class Transform;

struct PathOptions {
    PathType type = PathType::Centripetal;
    bool closed = false; // come back to where the move started
    bool local = false;  // points are in the parent's space
    bool orientToPath = false;
    // With orientToPath: look at the point this fraction of the path ahead instead of along the
    // tangent (0 = tangent).  Near the end of an open path the look falls back to the tangent.
    float lookAhead = 0;
    Vec3 up{0, 1, 0};
};

// Moves a transform along a Catmull-Rom curve that starts where the transform is when the move
// starts and passes through the given points, at constant speed for a linear ease.  Relative
// points are offsets from that start.  Repeated points merge, so a list that doubles its end
// points to make the curve reach them gives the same path.  Incremental loops shift each lap by
// the path's span.
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform* target, std::vector<Vec3> points, const PathOptions& options);

    void Begin(bool relative) override;
    void Apply(const TweenProgress& progress) override;

private:
    Vec3 Position() const;
    void Place(const Vec3& position, const Quat& rotation, bool rotate);

    Transform* target_;
    std::vector<Vec3> points_;
    PathOptions options_;
    CatmullRomPath path_;
};

} // namespace engine
