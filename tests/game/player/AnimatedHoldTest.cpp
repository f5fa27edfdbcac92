/*
 * Checks that input stays held after an interaction for as long as the player figure plays its
 * gesture, even beyond the fixed delay. The fixture adds the real animated figure from the asset
 * folder to the player of PlayerFixture. A hotspot then fires the figure's trigger when the player
 * arrives, and the test watches the animator's "Locomotion" tag next to handleInput.
 */
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/setup/EngineSetup.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

// A hotspot whose reaction plays the figure's interaction gesture.
class GestureHotspot : public CountingHotspot {
public:
    // Must be set before the player arrives, because Interact uses it without a null check.
    engine::Animator* figure = nullptr;
    void Interact() override {
        CountingHotspot::Interact();
        figure->SetTrigger("Interact");
    }
};

struct AnimatedHoldTest : PlayerFixture {
    std::vector<std::string> previousRoots;
    engine::Animator* figure = nullptr;

    void SetUp() override {
        PlayerFixture::SetUp();
        engine::RegisterEngineComponents();
        // The resource roots are global, so they are saved here and put back in TearDown for the
        // tests that follow.
        previousRoots = engine::Resources::roots();
        engine::Resources::SetRoots({TM_SOURCE_DIR "/assets"});
        // Parented to the player, so the figure moves along with it.
        engine::GameObject* model =
            engine::SceneLoader::Instantiate("characters/PlayerFigure", movement->transform());
        ASSERT_NE(model, nullptr);
        figure = model->GetComponent<engine::Animator>();
        ASSERT_NE(figure, nullptr);
        movement->animator = figure;
    }
    void TearDown() override {
        engine::Resources::SetRoots(previousRoots);
        PlayerFixture::TearDown();
    }
};

TEST_F(AnimatedHoldTest, InputStaysHeldUntilTheFigureIsBackInItsWalkOrIdle) {
    engine::GameObject* object = engine::GameObject::Create("Hotspot");
    auto* hotspot = object->AddComponent<GestureHotspot>();
    hotspot->figure = figure;
    object->transform()->SetPosition({2, 0, -5});
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    // At most 600 frames, or 10 s, so a player that never arrives fails the assertion below
    // instead of hanging the test.
    for (int frame = 0; frame < 600 && hotspot->interactions == 0; ++frame)
        engine.Step(FRAME);
    ASSERT_EQ(hotspot->interactions, 1);

    Run(0.7f); // past the fixed delay, still in the gesture
    EXPECT_FALSE(figure->IsTag("Locomotion"));
    EXPECT_FALSE(movement->handleInput);
    float waited = 0;
    // A tap is sent before every step while input is held, and none may start a walk. The 3 s
    // limit ends the loop if the hold is never released.
    while (!movement->handleInput && waited < 3) {
        TapFloor({-4, 0, 0});
        EXPECT_FALSE(movement->isWalking());
        engine.Step(FRAME);
        waited += FRAME;
    }
    EXPECT_TRUE(movement->handleInput);
    EXPECT_TRUE(figure->IsTag("Locomotion"));
}

} // namespace
