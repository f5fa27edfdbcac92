/*
 * Turns the JSON text of an animation clip into curves and events, and maps play time to clip
 * time. Reading is strict: the first problem ends it with an exception that carries the file name
 * and the place. Curves are read before the length, because the latest key supplies the default
 * length, and events come last, because they are checked against it. Sampling relies on the key
 * order and the positive length enforced here.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/JsonRead.h"
#include "engine/assets/SceneLoader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using nlohmann::json;

AnimatedProperty ReadProperty(const JsonRead& in, const json& j) {
    const std::string name = in.String(j, "property");
    if (name == "position")
        return AnimatedProperty::Position;
    if (name == "euler")
        return AnimatedProperty::Euler;
    if (name == "scale")
        return AnimatedProperty::Scale;
    if (name == "colour")
        return AnimatedProperty::Colour;
    // Fail does not return, which is why no value follows it.
    in.Fail("unknown property \"" + name + "\" (position, euler, scale or colour)");
}

CurveInterpolation ReadInterpolation(const JsonRead& in, const json& j) {
    const std::string name = in.String(j, "interpolation", "linear");
    if (name == "linear")
        return CurveInterpolation::Linear;
    if (name == "smooth")
        return CurveInterpolation::Smooth;
    in.Fail("unknown interpolation \"" + name + "\" (linear or smooth)");
}

// Keys are written compactly as [time, x, y, z] (colours [time, r, g, b] or [time, r, g, b, a]).
Keyframe ReadKey(const JsonRead& in, const json& j, AnimatedProperty property) {
    const size_t wanted = property == AnimatedProperty::Colour ? 4 : 3;
    // Colours may have four or five elements, everything else exactly four, counting the time.
    if (!j.is_array() || (j.size() != wanted + 1 && !(property == AnimatedProperty::Colour && j.size() == 4)))
        in.Fail(property == AnimatedProperty::Colour ? "a key is [time, r, g, b] or [time, r, g, b, a]"
                                                     : "a key is [time, x, y, z]");
    for (const auto& number : j)
        if (!number.is_number())
            in.Fail("a key holds numbers only");
    Keyframe key;
    key.time = j[0].get<float>();
    // A key without a fourth value gets 1, which makes a colour opaque: [0.5, 1, 0, 0] becomes (1,
    // 0, 0, 1) at time 0.5. For position, euler and scale the pose code uses only x, y and z.
    key.value = Vec4(j[1].get<float>(), j[2].get<float>(), j[3].get<float>(),
                     j.size() > 4 ? j[4].get<float>() : 1.0f);
    return key;
}

AnimationCurve ReadCurve(const JsonRead& parent, const json& j, size_t index) {
    const JsonRead in = parent.At("curve " + std::to_string(index));
    in.Object(j, {"path", "property", "interpolation", "keys"});
    AnimationCurve curve;
    curve.path = in.String(j, "path", "");
    // Has to be known before the keys are read, since it decides how many numbers a key may hold.
    curve.property = ReadProperty(in, j);
    curve.interpolation = ReadInterpolation(in, j);
    const json& keys = in.Array(j, "keys");
    if (keys.empty())
        in.Fail("\"keys\" is empty");
    for (const auto& k : keys) {
        curve.keys.push_back(ReadKey(in, k, curve.property));
        // Equal times are refused too, so neighbouring keys never span zero time and the binary
        // search in Sample finds its keys sorted.
        if (curve.keys.size() > 1 && curve.keys.back().time <= curve.keys[curve.keys.size() - 2].time)
            in.Fail("key times must increase");
    }
    // Checking the first key is enough, as the times increase from there.
    if (curve.keys.front().time < 0)
        in.Fail("key times start at 0 or later");
    return curve;
}

AnimationEvent ReadEvent(const JsonRead& parent, const json& j, size_t index) {
    const JsonRead in = parent.At("event " + std::to_string(index));
    in.Object(j, {"time", "name", "string", "float"});
    AnimationEvent event;
    event.time = in.Number(j, "time");
    event.name = in.String(j, "name");
    event.stringParameter = in.String(j, "string", "");
    event.floatParameter = in.Number(j, "float", 0);
    if (event.name.empty())
        in.Fail("an event needs a name");
    return event;
}

} // namespace

AnimationClip AnimationClip::FromJson(const std::string& text, const std::string& fileName) {
    const json root = SceneLoader::Parse(text, fileName);
    const JsonRead in(fileName);
    in.Object(root, {"length", "loop", "curves", "events"});
    AnimationClip clip;
    clip.loop = in.Bool(root, "loop", false);
    const json& curves = in.Array(root, "curves");
    for (size_t i = 0; i < curves.size(); ++i)
        clip.curves.push_back(ReadCurve(in, curves[i], i));
    float lastKey = 0;
    for (const auto& curve : clip.curves)
        lastKey = std::max(lastKey, curve.keys.back().time);
    // Curves ending at 0.8 and 1.2 give a default of 1.2. With no curves, or only keys at time 0,
    // the default is 0 and fails the next check, so such a clip must state its length.
    clip.length = in.Number(root, "length", lastKey);
    if (!(clip.length > 0))
        in.Fail("\"length\" must be above 0");
    if (lastKey > clip.length)
        in.Fail("a key lies after the clip's length");
    if (root.contains("events")) {
        const json& events = in.Array(root, "events");
        for (size_t i = 0; i < events.size(); ++i) {
            clip.events.push_back(ReadEvent(in, events[i], i));
            if (clip.events.back().time < 0 || clip.events.back().time > clip.length)
                in.At("event " + std::to_string(i)).Fail("event time lies outside the clip");
        }
        // The sort is stable, so events at the same time keep their order from the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

float AnimationClip::LocalTime(double playTime, bool looping) const {
    if (looping) {
        // fmod keeps the sign of the play time, so negative results are moved up by one length.
        // For a length of 2, a play time of 5 gives 1 and -0.5 gives 1.5; without looping they
        // give 2 and 0. Working in double keeps the fraction accurate after long play.
        const double wrapped = std::fmod(playTime, static_cast<double>(length));
        return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
    }
    return static_cast<float>(std::clamp(playTime, 0.0, static_cast<double>(length)));
}

} // namespace engine
