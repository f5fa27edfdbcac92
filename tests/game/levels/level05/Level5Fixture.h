/*
 * Gives tests a Level5 whose object slots are filled with plain children, so that they can watch
 * what the level shows, moves or opens. SetUp does not call Init itself; a test that needs it does
 * so after its own changes. Place then drives the level through its use targets.
 */
#pragma once
// Level 5 on its own: views 0 to 17 (the cut scenes 15 and 17 count their openings), hotspots 0
// to 15, the beam's pieces and rays, the painting's layers and a player.

#include "engine/render/LineRenderer.h"
#include "game/levels/level05/Level5.h"
#include "game/platform/AnalyticsManager.h"
#include "tests/game/levels/LevelFixture.h"

#include <algorithm>
#include <vector>

// A cut scene that counts how often it was opened.
struct CountedCutScene : View {
    int opened = 0;
    void Open() override {
        ++opened;
        View::Open();
    }
};

struct Level5Fixture : LevelFixture<Level5> {
    FakeCamera* camera = nullptr;
    CountedCutScene* telescopeScene = nullptr;
    CountedCutScene* fullBeamScene = nullptr;
    std::vector<engine::GameObject*> layers;

    void SetUp() override {
        MakeLevel("Level5", 5, Level5::EXIT);
        // Views are added in rising order, so a view's place in the sequence equals its number;
        // the two counted scenes must stay in the same run.
        for (int id = 0; id <= Level5::FULL_LASER_CUT_SCENE; ++id) {
            if (id == Level5::TELESCOPE_CUT_SCENE || id == Level5::FULL_LASER_CUT_SCENE) {
                auto* scene = AddView<CountedCutScene>("CutScene" + std::to_string(id));
                scene->isCutScene = true;
                scene->duration = 3;
                (id == Level5::TELESCOPE_CUT_SCENE ? telescopeScene : fullBeamScene) = scene;
            } else {
                AddView<View>("View" + std::to_string(id));
            }
        }
        // The list holds the addresses of the level's own fields, so assigning through piece fills
        // the level and not a copy.
        for (auto* piece : {&level->bulb, &level->projector, &level->telescope, &level->mirror})
            *piece = Child(root, "Piece");
        // These start inactive, so a later true from Shown means that something switched them on.
        for (auto* shown : {&level->bulbRay, &level->projectorRay, &level->bulbLight, &level->chairParticles,
                            &level->mirrorParticles, &level->paintingParticles}) {
            *shown = Child(root, "Shown");
            (*shown)->SetActive(false);
        }
        level->telescopeRay = Ray("TelescopeRay");
        level->mirrorRay = Ray("MirrorRay");
        for (auto* layer : {&level->vario0, &level->vario1, &level->vario2, &level->vario3}) {
            *layer = Child(root, "Layer");
            // The order here is the order in which tests compare the layers with their expected
            // positions.
            layers.push_back(layer->get());
        }
        camera = Child(root, "Camera")->AddComponent<FakeCamera>();
        level->gameCamera = camera->gameObject();
        level->player = engine::GameObject::Create("Player");
        level->player->AddComponent<FakeMovement>();
    }

    engine::LineRenderer* Ray(const std::string& name) {
        auto* ray = Child(root, name)->AddComponent<engine::LineRenderer>();
        ray->useWorldSpace = false;
        // Both points must exist before the tests read points[0] and points[1]; at zero they give
        // a ray without length.
        ray->SetPositions({{0, 0, 0}, {0, 0, 0}});
        return ray;
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }

    // Each piece placed by its target, given time to reach its place.
    void Place(const char* target) {
        // Each call adds a new touchable, so a target needs no preparation before it is used.
        Act(AddTouchable(target, Touchable::TouchableType::UseTarget));
        Run(1.6);
    }
};
