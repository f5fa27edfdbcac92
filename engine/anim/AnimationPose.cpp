/*
 * Binds animation clips to an object's children, then samples, blends and applies their values.
 * Bind must come first: it builds the channel list that gives every Values vector its size and
 * order. After that, a frame samples one clip or more, may blend the results, and applies the
 * outcome to the transforms and materials. Poses sampled before a new Bind no longer fit the
 * channels.
 */
#include "engine/anim/AnimationPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

Vec4 FromQuat(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// The quaternion constructor takes w first, while the vector keeps it last.
Quat ToQuat(const Vec4& v) {
    return Quat(v.w, v.x, v.y, v.z);
}

} // namespace

// Rest values are read from the object as it stands now, so binding in the middle of an animation
// makes that pose the rest pose. The clips are held by plain pointer and must outlive the binding.
std::vector<std::string> AnimationPose::Bind(Transform& root,
                                             const std::vector<const AnimationClip*>& clips) {
    channels_.clear();
    clips_.clear();
    std::vector<std::string> errors;
    for (const AnimationClip* clip : clips) {
        BoundClip bound{clip, {}};
        if (clip)
            for (const AnimationCurve& curve : clip->curves)
                bound.channelOfCurve.push_back(ChannelFor(root, curve, clip->name, errors));
        // Null clips get an entry too, so that clip numbers match positions in the caller's list.
        clips_.push_back(std::move(bound));
    }
    return errors;
}

int AnimationPose::ChannelFor(Transform& root, const AnimationCurve& curve, const std::string& clipName,
                              std::vector<std::string>& errors) {
    // Clips that drive the same property of the same child share a channel, which is what lets
    // them blend. Failed curves leave no channel behind, so each one reports its own error.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].path == curve.path && channels_[i].property == curve.property)
            return static_cast<int>(i);
    const std::string where = root.gameObject()->name() + ": clip \"" + clipName + "\": ";
    Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) {
        errors.push_back(where + "no child \"" + curve.path + "\"");
        return -1;
    }
    Channel channel{target, nullptr, curve.path, curve.property, Vec4(0)};
    switch (curve.property) {
    case AnimatedProperty::Position:
        channel.rest = Vec4(target->localPosition(), 0);
        break;
    case AnimatedProperty::Euler:
        channel.rest = FromQuat(target->localRotation());
        break;
    case AnimatedProperty::Scale:
        channel.rest = Vec4(target->localScale(), 0);
        break;
    case AnimatedProperty::Colour:
        channel.renderer = target->gameObject()->GetComponent<MeshRenderer>();
        if (!channel.renderer) {
            errors.push_back(where + "\"" + curve.path + "\" has no mesh renderer for its colour curve");
            return -1;
        }
        channel.rest = channel.renderer->material.colour;
        break;
    }
    channels_.push_back(std::move(channel));
    return static_cast<int>(channels_.size() - 1);
}

void AnimationPose::Sample(size_t clipIndex, float localTime, bool looping, Values& out) const {
    // Starting from rest gives every channel a value, even those this clip does not drive, so any
    // two sampled poses can be blended.
    out.resize(channels_.size());
    for (size_t i = 0; i < channels_.size(); ++i)
        out[i] = channels_[i].rest;
    const BoundClip& bound = clips_[clipIndex];
    if (!bound.clip)
        return;
    for (size_t c = 0; c < bound.channelOfCurve.size(); ++c) {
        const int channel = bound.channelOfCurve[c];
        if (channel < 0)
            continue;
        const AnimationCurve& curve = bound.clip->curves[c];
        const Vec4 value = curve.Sample(localTime, looping, bound.clip->length);
        // Angles are interpolated first and converted afterwards, so a curve from zero to a full
        // turn really turns; as quaternions its two end keys would be the same rotation.
        out[static_cast<size_t>(channel)] =
            curve.property == AnimatedProperty::Euler ? FromQuat(QuatFromEuler(Vec3(value))) : value;
    }
}

void AnimationPose::Blend(Values& a, const Values& b, float weight) const {
    for (size_t i = 0; i < channels_.size(); ++i)
        a[i] = channels_[i].property == AnimatedProperty::Euler
                   ? FromQuat(glm::slerp(ToQuat(a[i]), ToQuat(b[i]), weight))
                   : glm::mix(a[i], b[i], weight);
}

// Writes every channel, so properties the sampled clips leave alone are set back to their rest
// values.
void AnimationPose::Apply(const Values& values) const {
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& channel = channels_[i];
        Transform* target = channel.transform.get();
        if (!target)
            continue; // the child was destroyed since; nothing left to move
        switch (channel.property) {
        case AnimatedProperty::Position:
            target->SetLocalPosition(Vec3(values[i]));
            break;
        case AnimatedProperty::Euler:
            target->SetLocalRotation(ToQuat(values[i]));
            break;
        case AnimatedProperty::Scale:
            target->SetLocalScale(Vec3(values[i]));
            break;
        case AnimatedProperty::Colour:
            // Checked apart from the transform, since the renderer can be gone while the child is
            // still there.
            if (MeshRenderer* renderer = channel.renderer.get())
                renderer->material.colour = values[i];
            break;
        }
    }
}

} // namespace engine
