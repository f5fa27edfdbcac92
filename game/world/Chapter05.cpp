/*
 * Sets chapter 5's own camera on every activation change: off while the flow reports the intro, on
 * otherwise, including when there is no flow.
 */
#include "game/world/Chapter05.h"

#include "engine/assets/FieldVisitor.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"

void Chapter05::ActivateChapter(bool flag) {
    Chapter::ActivateChapter(flag);
    if (engine::GameObject* camera = mainCamera.get()) {
        const IGameFlow* flow = Services().flow.get();
        camera->SetActive(!(flow && flow->showingIntro()));
    }
}

void Chapter05::Reflect(engine::FieldVisitor& v) {
    Chapter::Reflect(v);
    v.Field("mainCamera", mainCamera);
}
