/*
 * Aims the object at its parent each LateUpdate; without one nothing turns.
 */
#include "game/player/LookAtPoint.h"

#include "engine/core/Transform.h"

void LookAtPoint::LateUpdate() {
    if (engine::Transform* parent = transform()->parent())
        transform()->LookAt(parent->position());
}
