/*
 * After the base switch, the camera is set from Main::showIntro, whichever way the chapter is
 * being switched.
 */
#include "game/world/Chapter05.h"

#include "engine/assets/FieldVisitor.h"
#include "game/core/Main.h"

void Chapter05::ActivateChapter(bool flag) {
    Chapter::ActivateChapter(flag);
    if (engine::GameObject* camera = mainCamera.get())
        camera->SetActive(!Main::showIntro);
}

void Chapter05::Reflect(engine::FieldVisitor& v) {
    Chapter::Reflect(v);
    v.Field("mainCamera", mainCamera);
}
