/*
 * Hands a shot's camera, id and duration to a visitor by name.
 */
#include "game/world/CutScene.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Camera.h"

void CutScene::Reflect(engine::FieldVisitor& v) {
    v.Field("sceneCamera", sceneCamera);
    v.Field("id", id);
    v.Field("duration", duration);
}
