/*
 * Moves a transform along a curve and can turn it to face its travel. Begin builds the path from
 * the transform's current position, so it must run before Apply. Apply works out position and
 * facing, and Place writes them in local or world space.
 */
#include "engine/tween/PathDriver.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

PathDriver::PathDriver(Transform* target, std::vector<Vec3> points, const PathOptions& options)
    : target_(target), points_(std::move(points)), options_(options) {
    // std::clamp lets NaN through, so non-finite values are replaced first.
    if (!std::isfinite(options_.lookAhead))
        options_.lookAhead = 0;
    options_.lookAhead = std::clamp(options_.lookAhead, 0.0f, 1.0f);
}

Vec3 PathDriver::Position() const {
    return options_.local ? target_->localPosition() : target_->position();
}

void PathDriver::Begin(bool relative) {
    const Vec3 start = Position();
    std::vector<Vec3> through;
    through.reserve(points_.size() + 1);
    through.push_back(start);
    for (const Vec3& p : points_)
        through.push_back(relative ? start + p : p);
    path_ = CatmullRomPath(std::move(through), options_.type, options_.closed);
}

void PathDriver::Apply(const TweenProgress& progress) {
    const float u = progress.eased;
    Vec3 position = path_.PointAt(u);
    // With total 2.25 and eased 0.25, an open path shifts by two spans. A closed path has no span
    // to add.
    const double laps = progress.total - progress.eased;
    if (laps != 0 && !path_.closed() && !path_.points().empty())
        position += static_cast<float>(laps) * (path_.points().back() - path_.points().front());
    // A yoyo lap on its way back faces the other way.
    const float direction = progress.backwards ? -1.0f : 1.0f;
    Vec3 look = direction * path_.TangentAt(u);
    if (options_.lookAhead > 0) {
        // A backward lap looks towards smaller fractions: u = 0.5 with lookAhead 0.1 aims at 0.4.
        const float ahead = u + direction * options_.lookAhead;
        if (path_.closed() || (ahead >= 0 && ahead <= 1)) {
            const Vec3 d = path_.PointAt(ahead) - path_.PointAt(u);
            if (glm::length(d) > 1e-6f)
                look = d;
        }
    }
    // A look of no length gives no direction to face, so the rotation is left alone and Place
    // ignores the identity passed here.
    const bool rotate = options_.orientToPath && glm::length(look) > 1e-6f;
    Place(position, rotate ? LookRotation(look, options_.up) : Quat(1, 0, 0, 0), rotate);
}

void PathDriver::Place(const Vec3& position, const Quat& rotation, bool rotate) {
    if (options_.local) {
        target_->SetLocalPosition(position);
        if (rotate)
            target_->SetLocalRotation(rotation);
    } else {
        target_->SetPosition(position);
        if (rotate)
            target_->SetRotation(rotation);
    }
}

} // namespace engine
