#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Object;
} // namespace engine

// Opens and closes a rectangular clipping area by tweening its size, so that what it holds
// slides in or out.  The area is optional: without one every call does nothing.
class MaskReveal {
public:
    static constexpr float speed = 0.4f;

    // The size the area is opened or closed to; `owner` keeps the tween alive.
    void Open(engine::GameObject* mask, const engine::Object* owner, engine::Vec2 size, bool instant,
              float delay);
    void Close(engine::GameObject* mask, const engine::Object* owner, float height, bool instant,
               float delay);

private:
    void ResizeTo(engine::GameObject* mask, const engine::Object* owner, engine::Vec2 size, bool instant,
                  float delay, engine::Ease ease);

    engine::TweenHandle tween_;
};
