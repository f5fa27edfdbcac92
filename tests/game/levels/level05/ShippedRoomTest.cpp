/*
 * Loads the real chapter scene and checks that its data matches what the level's code and the
 * other tests rely on. SetUp finds the level and three puzzle views in the loaded scene; the tests
 * then compare fields, links, references and counts without stepping a frame. A failure here
 * points to the scene file or to GearBoard having changed without the other.
 */
#include "GearBoard.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialLibrary.h"
#include "game/components/Rotator.h"
#include "game/components/Slider.h"
#include "game/levels/level05/ColorField.h"
#include "game/levels/level05/ColorPuzzleView.h"
#include "game/levels/level05/Level5.h"
#include "game/levels/level05/SafeView.h"
#include "game/levels/level05/SymbolsView.h"
#include "game/setup/GameSetup.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The room as the chapter scene ships it.
class ShippedRoomTest : public ::testing::Test {
protected:
    engine::Engine engine;
    Level5* level = nullptr;
    ColorPuzzleView* board = nullptr;
    SafeView* safe = nullptr;
    SymbolsView* desk = nullptr;

    void SetUp() override {
        // Asset roots, materials and component types are set up before the scene is loaded,
        // because the loader has to find files and create components by their registered types.
        engine::Resources::SetRoots({std::string(TM_SOURCE_DIR) + "/assets"});
        engine::MaterialLibrary::Global().LoadFromAssets();
        GameSetup::RegisterAllComponents();
        std::string error;
        engine::Scene* scene = engine.scenes().activeScene();
        // A fatal failure in SetUp keeps the test body from running, so the tests below never see
        // a half-loaded room.
        ASSERT_TRUE(engine::SceneLoader::LoadSceneFile(TM_SOURCE_DIR "/assets/scenes/Chapter2.scene.json",
                                                       *scene, &error))
            << error;
        // Searches below every root, with inactive objects included, since a room's views may be
        // switched off in the file. If there were several of a type, the last one found would be
        // kept.
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (auto* found : root->GetComponentsInChildren<Level5>(true))
                level = found;
            for (auto* found : root->GetComponentsInChildren<ColorPuzzleView>(true))
                board = found;
            for (auto* found : root->GetComponentsInChildren<SafeView>(true))
                safe = found;
            for (auto* found : root->GetComponentsInChildren<SymbolsView>(true))
                desk = found;
        }
        // The tests use these four pointers without checking them again.
        ASSERT_TRUE(level && board && safe && desk);
    }
};

// The board the search proves solvable is the one the room ships, and its hole ends on the last
// field.
TEST_F(ShippedRoomTest, TheGearBoardIsTheSearchedOne) {
    // The same table from which the solving test builds its board. If the scene differed, the
    // ten-press solution would prove nothing about the shipped room.
    const GearBoard searched;
    // Fatal checks, because the loop below indexes both lists up to 5.
    ASSERT_EQ(board->fields.size(), 6u);
    ASSERT_EQ(board->gears.size(), 6u) << "a gear object for every field, as the skip moves one per field";
    for (size_t i = 0; i < 6; ++i) {
        const ColorField* field = board->fields[i].get();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->id, static_cast<int>(i));
        EXPECT_EQ(field->gear, searched.start[i]) << "field " << i;
        EXPECT_EQ(field->Connections, searched.connections[i]) << "field " << i;
        // A link must be listed at both ends: field 1 names 5, so field 5 has to name 1. A one-way
        // link would let a gear slide over but not back. The other end is looked up in the
        // searched table, which the check above compares with the scene.
        for (int other : field->Connections)
            EXPECT_NE(std::find(searched.connections[static_cast<size_t>(other)].begin(),
                                searched.connections[static_cast<size_t>(other)].end(), static_cast<int>(i)),
                      searched.connections[static_cast<size_t>(other)].end())
                << "fields " << i << " and " << other << " are joined both ways";
        EXPECT_TRUE(board->gears[i]) << "gear " << i;
    }
    EXPECT_EQ(board->objects.size(), 6u) << "the fields answer only while the board is shown";
}

TEST_F(ShippedRoomTest, ThePiecesTheScriptMovesAreWired) {
    EXPECT_EQ(safe->pins.size(), static_cast<size_t>(SafeView::PINS));
    ASSERT_TRUE(safe->wheel);
    EXPECT_EQ(safe->wheel->componentId, SafeView::WHEEL);
    EXPECT_EQ(desk->symbols.size(), 4u);
    EXPECT_EQ(desk->objects.size(), 4u) << "the strips answer only while the desk is shown";
    // Each door needs a resting place at exactly 1, because the desk counts a door as open only
    // when it is let go at its far end.
    for (Slider* door : {desk->topDoor.get(), desk->bottomDoor.get(), desk->insideLeftDoor.get(),
                         desk->insideRightDoor.get()}) {
        ASSERT_TRUE(door);
        EXPECT_NE(std::find(door->snapPositions.begin(), door->snapPositions.end(), 1.f),
                  door->snapPositions.end());
    }
    // Two points for each ray, since the beam is moved through its first and second point.
    for (engine::LineRenderer* ray : {level->telescopeRay.get(), level->mirrorRay.get()}) {
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->points.size(), 2u);
    }
    // Holds the addresses of the level's references, so a failed check means that the reference
    // itself is empty.
    for (const auto* object :
         {&level->bulb, &level->projector, &level->telescope, &level->mirror, &level->vario0, &level->vario3,
          &level->elevator, &level->chairParticles, &level->mirrorParticles, &level->paintingParticles,
          &level->leftDoor, &level->rightDoor})
        EXPECT_TRUE(*object);
    EXPECT_EQ(level->gears.size(), 6u);
    // Views are numbered 0 to 17 and hotspots 0 to 15, which gives 18 and 16; a lost entry would
    // shift the numbers after it.
    EXPECT_EQ(level->views.size(), 18u);
    EXPECT_EQ(level->interactables.size(), 16u);
}

} // namespace
