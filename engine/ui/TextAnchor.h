#pragma once

#include "engine/assets/FieldVisitor.h"

namespace engine {

// Where content sits in a box: text in its rect, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) / 2;
}
// 0 for upper, 0.5 for middle, 1 for lower (measured down from the top).
inline float VerticalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) / 2;
}

inline void ReflectTextAnchor(FieldVisitor& v, const char* name, TextAnchor& value) {
    v.Field(name, value,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
             "LowerLeft", "LowerCenter", "LowerRight"});
}

} // namespace engine
