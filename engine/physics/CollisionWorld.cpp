#include "engine/physics/CollisionWorld.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Finite.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

struct CollisionWorld::Native {
    Native() {
        // Pairs of overlapping colliders are never asked for; finding them on every move would
        // only cost time.
        broadphase.m_deferedcollide = true;
    }
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

namespace {

// The part of a ray that a query hands to Bullet: finite, and no longer than needed.
struct RaySegment {
    glm::vec3 origin;
    glm::vec3 direction; // unit length
    float length;

    btVector3 from() const { return ToBullet(origin); }
    btVector3 to() const { return ToBullet(origin + direction * length); }
};

// Clips the ray to maxDistance and to where it leaves the box (an unlimited ray needs an end
// point, and a short segment keeps the hit fraction precise).  Nothing when the ray misses it.
std::optional<RaySegment> ClipRay(const Ray& ray, float maxDistance, const Bounds& box) {
    const float length = glm::length(ray.direction);
    if (!IsFinite(ray.origin) || !std::isfinite(length) || length == 0.0f || !(maxDistance > 0.0f))
        return std::nullopt;
    const glm::vec3 direction = ray.direction / length;
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (box.min[axis] - ray.origin[axis]) / direction[axis];
        float t1 = (box.max[axis] - ray.origin[axis]) / direction[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit)
            return std::nullopt;
    }
    // A little past the box so that a hit on its far face is not lost to rounding.
    constexpr float kSlack = 0.01f;
    return RaySegment{ray.origin, direction, std::min(maxDistance, exit + kSlack)};
}

// The convex cast finds a sphere only to within a few millimetres; the exact entry distance is
// one quadratic away.  Keeps the cast's answer when rounding says the ray just grazes past.
float ExactSphereDistance(const CollisionBody& body, const RaySegment& segment, float castDistance) {
    const float radius = body.sphereRadius();
    const glm::vec3 toOrigin = segment.origin - body.worldCenter();
    const float b = glm::dot(toOrigin, segment.direction);
    const float discriminant = b * b - (glm::dot(toOrigin, toOrigin) - radius * radius);
    if (discriminant < 0.0f)
        return castDistance;
    return std::max(0.0f, -b - std::sqrt(discriminant));
}

glm::vec3 HitNormal(const CollisionBody& body, const btCollisionWorld::LocalRayResult& result,
                    bool normalInWorldSpace, const glm::vec3& point) {
    const Pose& pose = body.pose();
    glm::vec3 normal = ToGlm(result.m_hitNormalLocal);
    if (std::holds_alternative<SphereShape>(body.shape())) {
        normal = point - body.worldCenter();
    } else if (std::holds_alternative<MeshShape>(body.shape())) {
        // Triangle normals come back in the unscaled mesh frame; normals scale inversely.
        normal = pose.rotation * (normal / body.meshScale());
    } else if (!normalInWorldSpace) {
        normal = pose.rotation * normal;
    }
    const float length = glm::length(normal);
    return length > 0.0f ? normal / length : glm::vec3(0.0f);
}

class QueryCallback : public btCollisionWorld::RayResultCallback {
public:
    QueryCallback(const RaySegment& segment, std::uint32_t layerMask, bool everyBody)
        : segment_(segment), layerMask_(layerMask), everyBody_(everyBody) {
        // Meshes are one-sided, like the surfaces they are made of: a ray from behind a triangle
        // (from inside a closed mesh, or from under a floor) passes through it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* body = static_cast<const CollisionBody*>(object->getUserPointer());
        if (!body->enabled() || ((layerMask_ >> body->layer()) & 1u) == 0)
            return false;
        // Once something is hit, a body whose box starts beyond it cannot be nearer; this
        // skips most of the costly exact tests in a crowded scene.
        if (everyBody_ || m_closestHitFraction >= 1.0f)
            return true;
        const Bounds box{ToGlm(proxy->m_aabbMin), ToGlm(proxy->m_aabbMax)};
        const Ray ahead(segment_.origin, segment_.direction);
        return ClipRay(ahead, m_closestHitFraction * segment_.length, box).has_value();
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        auto* body = static_cast<CollisionBody*>(result.m_collisionObject->getUserPointer());
        float distance = result.m_hitFraction * segment_.length;
        if (std::holds_alternative<SphereShape>(body->shape())) {
            distance = ExactSphereDistance(*body, segment_, distance);
            result.m_hitFraction = distance / segment_.length;
        }
        const glm::vec3 point = segment_.origin + segment_.direction * distance;
        const BodyHit hit{body, point, HitNormal(*body, result, normalInWorldSpace, point), distance};
        m_collisionObject = result.m_collisionObject;
        if (!everyBody_) {
            // Bullet reports only hits nearer than the last, but a refined sphere distance may
            // have moved this one back behind it.
            if (hits_.empty() || distance < hits_.front().distance) {
                m_closestHitFraction = result.m_hitFraction;
                hits_.assign(1, hit);
            }
            return m_closestHitFraction;
        }
        // A mesh reports every triangle it crosses; keep its nearest.
        auto same =
            std::find_if(hits_.begin(), hits_.end(), [&](const BodyHit& h) { return h.body == body; });
        if (same == hits_.end())
            hits_.push_back(hit);
        else if (distance < same->distance)
            *same = hit;
        return m_closestHitFraction;
    }

    std::vector<BodyHit>& hits() { return hits_; }

private:
    RaySegment segment_;
    std::uint32_t layerMask_;
    bool everyBody_;
    std::vector<BodyHit> hits_;
};

} // namespace

CollisionWorld::CollisionWorld() : native_(std::make_unique<Native>()) {}

CollisionWorld::~CollisionWorld() {
    // Bodies leave the Bullet world while it still exists.
    bodies_.clear();
}

CollisionBody* CollisionWorld::CreateBody(const CollisionShape& shape, const Pose& pose) {
    bodies_.push_back(std::unique_ptr<CollisionBody>(new CollisionBody(*this, shape, pose)));
    return bodies_.back().get();
}

void CollisionWorld::DestroyBody(CollisionBody* body) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == body; });
    if (it != bodies_.end())
        bodies_.erase(it);
}

std::optional<BodyHit> CollisionWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<BodyHit> hits = Query(ray, maxDistance, layerMask, /*everyBody=*/false);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<BodyHit> CollisionWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<BodyHit> hits = Query(ray, maxDistance, layerMask, /*everyBody=*/true);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const BodyHit& a, const BodyHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<BodyHit> CollisionWorld::Raycast(const CollisionBody& body, const Ray& ray,
                                               float maxDistance) const {
    if (&body.world_ != this || !body.enabled() || !body.hasGeometry())
        return std::nullopt;
    const auto segment = ClipRay(ray, maxDistance, body.bounds());
    if (!segment)
        return std::nullopt;
    QueryCallback callback(*segment, kAllLayers, /*everyBody=*/false);
    const btCollisionObject& object = *body.object_;
    btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    from.setOrigin(segment->from());
    to.setOrigin(segment->to());
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object),
                                    object.getCollisionShape(), object.getWorldTransform(), callback);
    if (callback.hits().empty())
        return std::nullopt;
    return callback.hits().front();
}

std::vector<BodyHit> CollisionWorld::Query(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           bool everyBody) {
    RefreshStaleBounds();
    const auto everything = BroadphaseBounds();
    if (!everything)
        return {};
    const auto segment = ClipRay(ray, maxDistance, *everything);
    if (!segment)
        return {};
    QueryCallback callback(*segment, layerMask, everyBody);
    native_->world.rayTest(segment->from(), segment->to(), callback);
    return std::move(callback.hits());
}

void CollisionWorld::Attach(CollisionBody& body) {
    // Filter group and mask 0: the broadphase never pairs bodies up.
    native_->world.addCollisionObject(body.object_.get(), 0, 0);
    body.attached_ = true;
}

void CollisionWorld::Detach(CollisionBody& body) {
    native_->world.removeCollisionObject(body.object_.get());
    body.attached_ = false;
    if (body.aabbStale_) {
        body.aabbStale_ = false;
        std::erase(stale_, &body);
    }
}

void CollisionWorld::MarkStale(CollisionBody& body) {
    if (body.aabbStale_)
        return;
    body.aabbStale_ = true;
    stale_.push_back(&body);
}

void CollisionWorld::RefreshStaleBounds() {
    if (stale_.empty())
        return;
    for (CollisionBody* body : stale_) {
        native_->world.updateSingleAabb(body->object_.get());
        body->aabbStale_ = false;
    }
    stale_.clear();
    // The broadphase tidies its tree only when asked for pairs, which never happens here;
    // without this, a tree whose leaves keep moving grows lopsided and ray tests slow down.
    btDbvt& tree = native_->broadphase.m_sets[0];
    tree.optimizeIncremental(1 + tree.m_leaves * native_->broadphase.m_dupdates / 100);
}

std::optional<Bounds> CollisionWorld::BroadphaseBounds() const {
    if (native_->world.getNumCollisionObjects() == 0)
        return std::nullopt;
    btVector3 min, max;
    native_->broadphase.getBroadphaseAabb(min, max);
    return Bounds{ToGlm(min), ToGlm(max)};
}

} // namespace engine
