/*
 * Works the desk from its doors to its symbol strips. Snap events with a door's progress open the
 * outer pair, then the inner pair and last the bulb's socket, while presses on the strips step
 * them through nine symbols until they show the code. The strips and the completing of a skip need
 * time, so those tests step the engine between actions.
 */
#include "game/levels/level05/SymbolsView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/Slider.h"
#include "game/components/Touchable.h"
#include "game/core/EventManager.h"
#include "game/levels/level05/Symbols.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The desk with its four doors, four strips and the bulb's socket.
struct SymbolsFixture : ::testing::Test {
    engine::Engine engine;
    SymbolsView* desk = nullptr;
    std::vector<Symbols*> strips;
    Slider* top = nullptr;
    Slider* bottom = nullptr;
    Slider* left = nullptr;
    Slider* right = nullptr;
    Touchable* socket = nullptr;

    void SetUp() override {
        EventManager::ResetForTests();
        engine::GameObject* root = engine::GameObject::Create("Desk");
        desk = root->AddComponent<SymbolsView>();
        desk->id = 8;
        // Builds one door; the id is also its componentId, by which the desk can tell the four
        // apart. The enabled state is set before Init, with the outer doors free and the inner
        // ones locked.
        auto door = [&](const char* id, bool enabled) {
            engine::GameObject* object = engine::GameObject::Create(id, root->transform());
            object->AddComponent<engine::BoxCollider>();
            auto* slider = object->AddComponent<Slider>();
            slider->componentId = id;
            slider->endPosition = {0, 0.3f, 0};
            slider->Enable(enabled, true);
            return slider;
        };
        top = door(SymbolsView::TOP_DOOR, true);
        desk->topDoor = top;
        bottom = door(SymbolsView::BOTTOM_DOOR, true);
        desk->bottomDoor = bottom;
        left = door(SymbolsView::LEFT_DOOR, false);
        desk->insideLeftDoor = left;
        right = door(SymbolsView::RIGHT_DOOR, false);
        desk->insideRightDoor = right;
        engine::GameObject* bulb = engine::GameObject::Create("bulbTarget", root->transform());
        bulb->AddComponent<engine::BoxCollider>();
        socket = bulb->AddComponent<Touchable>();
        // The socket starts locked, so a true later on shows that the desk released it.
        socket->Enable(false, true);
        desk->lightBulb = socket;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* strip = engine::GameObject::Create("Strip", root->transform());
            // All strips begin at height 0.5, and a symbol's place is measured from there in steps
            // of Symbols::STEP.
            strip->transform()->SetLocalPosition({0.1f * static_cast<float>(i), 0.5f, 0});
            strips.push_back(strip->AddComponent<Symbols>());
            desk->symbols.push_back(strips.back());
        }
        desk->Init();
    }
    void TearDown() override { EventManager::ResetForTests(); }

    // The door slid to its far end and let go there.
    void SlideOpen(Slider* door) {
        // The event carries no value, so the progress has to be in place before it is sent.
        door->progress = 1;
        desk->ReceiveComponentEvent(door, BaseComponent::ComponentEventType::Snap, std::monostate{});
    }
    void Press(Symbols* strip, int times = 1) {
        // Each press is followed by 27 frames, because a strip that is still moving would ignore
        // the next one.
        for (int i = 0; i < times; ++i) {
            strip->OnColliderDown();
            Run(0.45);
        }
    }
    float Height(const Symbols* strip) const { return strip->transform()->localPosition().y; }
    void Run(double seconds) {
        // Rounds to whole frames: 0.45 seconds is 27 steps, 0.2 is 12 and 0.25 is 15.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};

TEST_F(SymbolsFixture, TheInnerDoorsMoveOnlyOnceBothOuterDoorsAreOpen) {
    // The fixture gives the doors no snap positions of its own, yet each must be able to rest at
    // 1, or no release would count as open.
    for (Slider* door : {top, bottom, left, right})
        EXPECT_NE(std::find(door->snapPositions.begin(), door->snapPositions.end(), 1.f),
                  door->snapPositions.end())
            << "a door can rest fully open";
    SlideOpen(top);
    EXPECT_FALSE(top->isEnabled) << "an open door stays open";
    EXPECT_FALSE(left->isEnabled);
    EXPECT_FALSE(right->isEnabled);
    // Sent by hand because SlideOpen would set the progress to 1. The bottom door stops at 0.6, so
    // the top door is still the only open one.
    bottom->progress = 0.6f;
    desk->ReceiveComponentEvent(bottom, BaseComponent::ComponentEventType::Snap, std::monostate{});
    EXPECT_FALSE(left->isEnabled) << "a door half open frees nothing";
    SlideOpen(bottom);
    EXPECT_TRUE(left->isEnabled);
    EXPECT_TRUE(right->isEnabled);
    // One inner door is not enough; the socket waits for both.
    SlideOpen(left);
    EXPECT_FALSE(socket->isEnabled);
    SlideOpen(right);
    EXPECT_TRUE(socket->isEnabled) << "the open desk shows the bulb's socket";
}

TEST_F(SymbolsFixture, NinePressesClimbAndSnapBackToTheFirstSymbol) {
    const float rest = Height(strips[0]);
    // Eight presses lead from state 0 to 8, the last symbol, 8 steps above the start.
    Press(strips[0], 8);
    EXPECT_EQ(strips[0]->state, 8);
    EXPECT_NEAR(Height(strips[0]), rest + 8 * Symbols::STEP, 1e-4);
    // The ninth press is split into 12 and 15 frames to look at it halfway. The strip first rises
    // above the last symbol and only then drops to state 0, so it seems to go on climbing.
    strips[0]->OnColliderDown();
    Run(0.2);
    EXPECT_GT(Height(strips[0]), rest + 8 * Symbols::STEP) << "it climbs on before it wraps";
    Run(0.25);
    EXPECT_EQ(strips[0]->state, 0);
    EXPECT_NEAR(Height(strips[0]), rest, 1e-4);
}

TEST_F(SymbolsFixture, AMovingStripIgnoresPresses) {
    // The second press comes 6 frames after the first, in mid-move. If it were stored or counted,
    // the state would end at 2.
    strips[1]->OnColliderDown();
    Run(0.1);
    strips[1]->OnColliderDown();
    Run(0.5);
    EXPECT_EQ(strips[1]->state, 1);
}

TEST_F(SymbolsFixture, TheStripsAtTheCodeOpenTheDesk) {
    // One target state for each strip. The first is 0, where strip 0 already stands, so the loop
    // starts at 1 and presses 3, 6 and 6 times. The last strip needs 7, and its missing press then
    // completes the desk.
    const int code[] = {0, 3, 6, 7};
    for (int i = 1; i < 4; ++i)
        Press(strips[static_cast<size_t>(i)], code[i] - (i == 3 ? 1 : 0));
    EXPECT_FALSE(desk->isComplete) << "one strip short";
    Press(strips[3]);
    EXPECT_TRUE(desk->isComplete);
}

TEST_F(SymbolsFixture, TheSkipSetsEveryStripAndCompletesWhenTheyArrive) {
    const int code[] = {0, 3, 6, 7};
    // Moves one strip off its start, to state 2, so the skip must work from wherever the strips
    // stand and not only from 0.
    Press(strips[2], 2);
    desk->SkipPuzzle();
    EXPECT_FALSE(desk->isComplete) << "it completes when the strips arrive";
    Run(0.5);
    EXPECT_TRUE(desk->isComplete);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(strips[static_cast<size_t>(i)]->state, code[i]);
}

} // namespace
