#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Transform;
class MeshRenderer;

// The values a set of clips drives on an object's children, one channel per (child, property).
// Rotations are kept as quaternions (x, y, z, w) so that blends take the short way round.
// Channels a clip leaves alone hold the rest values found when the clips were bound.
class AnimationPose {
public:
    using Values = std::vector<Vec4>;

    // Matches the curves of the clips (null entries are empty clips) to the children of root.
    // Curves that cannot be matched are left out; the returned lines say why.
    std::vector<std::string> Bind(Transform& root, const std::vector<const AnimationClip*>& clips);

    // The pose of clip number clipIndex at a clip-local time, over the rest values.  looping says
    // whether the clip is being played in a loop (its curves then wrap their tangents at the seam).
    void Sample(size_t clipIndex, float localTime, bool looping, Values& out) const;
    // a becomes a blend of a and b, weight of b from 0 to 1.
    void Blend(Values& a, const Values& b, float weight) const;
    void Apply(const Values& values) const;

private:
    struct Channel {
        Ref<Transform> transform;
        Ref<MeshRenderer> renderer;
        std::string path;
        AnimatedProperty property;
        Vec4 rest;
    };
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<int> channelOfCurve; // -1 for a curve that could not be bound
    };

    int ChannelFor(Transform& root, const AnimationCurve& curve, const std::string& clipName,
                   std::vector<std::string>& errors);

    std::vector<Channel> channels_;
    std::vector<BoundClip> clips_;
};

} // namespace engine
