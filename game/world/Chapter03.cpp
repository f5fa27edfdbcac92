/*
 * Prepares the chapter before the base class starts a level. Starting level 3 sets the turned
 * rotation at once, while RotateChapter plays a turn as animation.
 */
#include "game/world/Chapter03.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/tween/Tween.h"
#include "game/world/Level.h"

namespace {
const engine::Vec3 kTurnedWorldEuler{180, 90, 0};
constexpr float kTurnStepTime = 0.8f;
} // namespace

void Chapter03::StartLevel(int levelId) {
    if (levelId == 2) {
        if (Level* first = LevelAt(1))
            first->SetCompleteState();
    } else if (levelId == 3) {
        if (engine::GameObject* turned = world.get())
            turned->transform()->SetEulerAngles(kTurnedWorldEuler);
        // The navigation is built for the level about to start, so it must be the played one.
        level = levelId;
        // The base StartLevel would set level too late for this call, and it does not build
        // navigation itself.
        BuildNavigation();
    }
    Chapter::StartLevel(levelId);
}

void Chapter03::RotateChapter() {
    engine::GameObject* turned = world.get();
    if (!turned)
        return;
    engine::Transform* t = turned->transform();
    // The quarter turn about the world's up axis is started from OnComplete, so the turns do not
    // mix; together they take 1.6 seconds.
    engine::Tween::RotateAround(t, t->right(), 180, kTurnStepTime, engine::RotateSpace::World)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([t] {
            engine::Tween::RotateAround(t, engine::kUp, 90, kTurnStepTime, engine::RotateSpace::World)
                .SetEase(engine::Ease::OutBack);
        });
}

void Chapter03::Reflect(engine::FieldVisitor& v) {
    Chapter::Reflect(v);
    v.Field("world", world);
}
