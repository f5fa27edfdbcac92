// Start-up as the executable does it: the services every later step relies on are there, and
// touch input reaches the scene as the player's fingers would.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"
#include "game/world/Level.h"
#include "tests/app/BootFixture.h"

#include <vector>

namespace {

Touchable* FindTouchable(const std::string& componentId) {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (engine::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects())
            for (Touchable* t : root->GetComponentsInChildren<Touchable>(false))
                if (t->componentId == componentId)
                    return t;
    return nullptr;
}

engine::Vec2 ScreenPointOf(const engine::Component* c) {
    return engine::Vec2(engine::Camera::main()->WorldToScreenPoint(c->transform()->position()));
}

} // namespace

TEST_F(BootFixture, AtTheStartScreenEveryServiceButThoseOfALevelIsThere) {
    Boot("level-one-again.data", 0);
    ASSERT_EQ(Run("until location == NONE within 10\nuntil idle within 10\n"), "");
    EXPECT_EQ(Services().EmptySlots(), (std::vector<std::string>{"level", "player", "camera"}));
}

TEST_F(BootFixture, WhenTheFirstLevelPlaysNoServiceIsEmpty) {
    Boot("level-one-again.data", 1);
    ASSERT_EQ(Run("until location == GAME within 15\nuntil idle within 10\n"), "");
    EXPECT_EQ(Services().EmptySlots(), std::vector<std::string>{});
}

// Level 1's tutorial, from the welcome text to the palms' close-up with the coconut.
constexpr const char* kToTheCoconut = R"(
until location == GAME within 15
until idle within 10
wait 2.5
tap ui:UICanvas/LevelUI/tutorialRows/tutorialBox/effect
wait 1.5
tap hotspot:1
until idle within 10
wait 1.5
tap hotspot:6
until view == 6 within 15
until idle within 5
wait 1.5
tap cid:fisherman
wait 1.5
tap ui:UICanvas/LevelUI/textBox/tapper
wait 1.5
tap ui:UICanvas/LevelUI/backButton
until view == -1 within 5
until idle within 5
wait 1.5
tap hotspot:7
until view == 1 within 15
until idle within 5
wait 1
)";

TEST_F(BootFixture, APinchWithAFingerOnATapTargetDoesNotPressIt) {
    Boot("level-one-again.data", 1);
    ASSERT_EQ(Run(kToTheCoconut), "");
    Touchable* coconut = FindTouchable("coconut");
    ASSERT_NE(coconut, nullptr);
    const engine::Vec2 on = ScreenPointOf(coconut);
    auto& input = engine->Service<engine::Input>();
    // Both fingers land together, the first on the coconut, and close in.
    for (int i = 0; i < 20; ++i) {
        input.Feed({{{0, on}, {1, on + engine::Vec2(400.0f - 15.0f * i, 0)}}, {}});
        Step();
    }
    input.Feed({});
    ASSERT_EQ(Run("wait 1\nexpect not has Coconut01\n"), "") << "the pinch picked the coconut";

    // The same finger alone is a tap, and picks it.
    ASSERT_EQ(Run("tap cid:coconut\nuntil has Coconut01 within 5\n"), "");
}
