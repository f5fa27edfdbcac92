/*
 * Gives a Monkey two sources of screen points, colliders and buttons, and one check on the
 * scheduler. The lambdas capture nothing and look up the camera, physics world and engine when
 * called, so they follow whichever is current.
 */
#include "engine/setup/MonkeyRules.h"

#include "engine/automation/Monkey.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void AddEngineMonkeyRules(Monkey& monkey) {
    monkey.AddCandidates([](std::vector<Vec2>& out) {
        Camera* cam = Camera::main();
        if (!cam)
            return;
        for (Collider* c : PhysicsWorld::current().colliders()) {
            const Vec3 p = cam->WorldToScreenPoint(c->bounds().Centre());
            // Drops centres behind the camera or closer than the near plane: with a near plane of
            // 0.3, depths of -5 and 0.2 are both skipped.
            if (p.z > cam->nearClipPlane)
                out.emplace_back(p);
        }
    });
    monkey.AddCandidates([](std::vector<Vec2>& out) {
        for (Canvas* canvas : Engine::current().Service<CanvasRegistry>().SortedRoots())
            for (Button* b : canvas->gameObject()->GetComponentsInChildren<Button>())
                if (b->isActiveAndEnabled() && b->interactable)
                    if (auto* rt = dynamic_cast<RectTransform*>(b->transform()))
                        out.push_back(rt->worldRect().center());
    });
    monkey.AddInvariant("scheduler", []() -> std::optional<std::string> {
        // Any orphan yields a message with the count; nullopt means the rule holds.
        const size_t orphans = Engine::current().scheduler().orphanCount();
        if (orphans)
            return std::to_string(orphans) + " delayed calls or routines outlived their objects";
        return std::nullopt;
    });
}

} // namespace engine
