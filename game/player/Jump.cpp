/*
 * Moves the object frame by frame, from DoJump until it is back at the height taken in Awake.
 */
#include "game/player/Jump.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"

void Jump::Awake() {
    startHeight_ = transform()->position().y;
}

void Jump::DoJump() {
    velocity_ = force;
    moving_ = true;
}

void Jump::Update() {
    if (!moving_)
        return;
    // Friction first, then gravity: the default upward 0.2 becomes 0.2 * 0.97 - 0.01 = 0.184 on
    // the first frame.
    velocity_ = velocity_ * friction + gravity;
    engine::Vec3 next = transform()->position() + velocity_;
    if (next.y <= startHeight_) {
        next.y = startHeight_;
        moving_ = false;
    }
    transform()->SetPosition(next);
    if (rotate)
        transform()->Rotate(velocity_ * SPIN_PER_VELOCITY);
}

void Jump::Reflect(engine::FieldVisitor& v) {
    v.Field("force", force);
    v.Field("gravity", gravity);
    v.Field("friction", friction);
    v.Field("rotate", rotate);
}
