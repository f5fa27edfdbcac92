#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// A key seen from a neighbouring loop pass: its time moves by whole clip lengths.
struct ShiftedKey {
    float time;
    Vec4 value;
};

// Key i of an endless repetition of the keys, one clip length per pass.  A last key sitting on the
// clip end repeats the first one, so it is left out of the repetition.
ShiftedKey KeyAt(const std::vector<Keyframe>& keys, int i, float length) {
    int n = static_cast<int>(keys.size());
    if (n > 1 && keys.back().time >= length && keys.front().time <= 0)
        --n;
    const int pass = (i >= 0 ? i : i - n + 1) / n;
    const Keyframe& key = keys[static_cast<size_t>(i - pass * n)];
    return {key.time + static_cast<float>(pass) * length, key.value};
}

Vec4 Hermite(const ShiftedKey& a, const ShiftedKey& b, const Vec4& tangentA, const Vec4& tangentB, float t) {
    const float h = b.time - a.time;
    if (h <= 0)
        return b.value;
    const float s = (t - a.time) / h;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * h * tangentA + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * h * tangentB;
}

Vec4 Slope(const ShiftedKey& before, const ShiftedKey& after) {
    const float h = after.time - before.time;
    return h > 0 ? (after.value - before.value) / h : Vec4(0);
}

} // namespace

Vec4 AnimationCurve::Sample(float t, bool loop, float clipLength) const {
    const int n = static_cast<int>(keys.size());
    if (n == 1 || (loop && clipLength <= 0))
        return keys.front().value;
    // The segment [i, i + 1] holding t; i is -1 before the first key and n - 1 after the last.
    const int i = static_cast<int>(std::upper_bound(keys.begin(), keys.end(), t,
                                                    [](float v, const Keyframe& k) { return v < k.time; }) -
                                   keys.begin()) -
                  1;
    if (!loop && (i < 0 || i >= n - 1))
        return i < 0 ? keys.front().value : keys.back().value;
    // Clips that play once come to rest at their first and last keys; looping ones flow through the seam.
    auto key = [&](int j) -> std::optional<ShiftedKey> {
        if (loop)
            return KeyAt(keys, j, clipLength);
        if (j < 0 || j >= n)
            return std::nullopt;
        return ShiftedKey{keys[static_cast<size_t>(j)].time, keys[static_cast<size_t>(j)].value};
    };
    const ShiftedKey a = *key(i);
    const ShiftedKey b = *key(i + 1);
    if (interpolation == CurveInterpolation::Linear) {
        const float h = b.time - a.time;
        return h > 0 ? glm::mix(a.value, b.value, std::clamp((t - a.time) / h, 0.0f, 1.0f)) : b.value;
    }
    const auto before = key(i - 1);
    const auto after = key(i + 2);
    const Vec4 tangentA = before ? Slope(*before, b) : Vec4(0);
    const Vec4 tangentB = after ? Slope(a, *after) : Vec4(0);
    return Hermite(a, b, tangentA, tangentB, t);
}

} // namespace engine
