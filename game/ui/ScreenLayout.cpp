/*
 * Layout helpers that ignore a null object.
 */
#include "game/ui/ScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ScaleManager.h"

void ShiftByMargin(engine::GameObject* object, int margin) {
    if (!object || margin == 0)
        return;
    engine::Transform* t = object->transform();
    engine::Vec3 p = t->localPosition();
    // The margin is added to the current position, so a second call shifts again, whereas
    // ScaleToUi can be repeated.
    p.x += static_cast<float>(margin);
    t->SetLocalPosition(p);
}

void ScaleToUi(engine::GameObject* object) {
    if (object)
        object->transform()->SetLocalScale(engine::Vec3(ScaleManager::uiScale));
}
