// The tap targets that carry puzzle data, loaded from a scene file by their field names: the
// hex rotator's turntables, the hex lock's rings and buttons, a crystal socket, memory tiles.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/setup/EngineSetup.h"
#include "game/components/CrystalTarget.h"
#include "game/components/HeliNumberButton.h"
#include "game/components/HexLockButton.h"
#include "game/components/HexLockPart.h"
#include "game/components/HexPuzzleBase.h"
#include "game/components/MemoryTile.h"
#include "game/components/SceneComponents.h"

#include <gtest/gtest.h>

namespace {

// Orange, green and blue turntables of three pieces each; the middle one is filled from their
// first pieces.  Three rings, two plank buttons sharing ring 1.
const char* const kScene = R"({ "objects": [
  { "name": "Rotator", "children": [
    { "name": "O0", "transform": {"position": [-1, 1, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "orange" }] },
    { "name": "O1", "transform": {"position": [-2, 1, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "orange" }] },
    { "name": "O2", "transform": {"position": [-1, 2, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "orange" }] },
    { "name": "G0", "transform": {"position": [1, 1, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "green" }] },
    { "name": "G1", "transform": {"position": [2, 1, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "green" }] },
    { "name": "G2", "transform": {"position": [1, 2, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "green" }] },
    { "name": "B0", "transform": {"position": [0, -1, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "blue" }] },
    { "name": "B1", "transform": {"position": [0, -2, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "blue" }] },
    { "name": "B2", "transform": {"position": [1, -2, 0]}, "components": [{ "type": "HexPuzzlePiece", "kind": "blue" }] },
    { "name": "Orange", "components": [{ "type": "HexPuzzleBase", "kind": "orange",
        "connectedPieces": [{"ref": "Rotator/O0", "component": "HexPuzzlePiece"}, {"ref": "Rotator/O1", "component": "HexPuzzlePiece"}, {"ref": "Rotator/O2", "component": "HexPuzzlePiece"}],
        "connectedBases": [{"ref": "Rotator/Middle", "component": "HexPuzzleBase"}] }] },
    { "name": "Green", "components": [{ "type": "HexPuzzleBase", "kind": "green",
        "connectedPieces": [{"ref": "Rotator/G0", "component": "HexPuzzlePiece"}, {"ref": "Rotator/G1", "component": "HexPuzzlePiece"}, {"ref": "Rotator/G2", "component": "HexPuzzlePiece"}],
        "connectedBases": [{"ref": "Rotator/Middle", "component": "HexPuzzleBase"}] }] },
    { "name": "Blue", "components": [{ "type": "HexPuzzleBase", "kind": "blue",
        "connectedPieces": [{"ref": "Rotator/B0", "component": "HexPuzzlePiece"}, {"ref": "Rotator/B1", "component": "HexPuzzlePiece"}, {"ref": "Rotator/B2", "component": "HexPuzzlePiece"}],
        "connectedBases": [{"ref": "Rotator/Middle", "component": "HexPuzzleBase"}] }] },
    { "name": "Middle", "components": [{ "type": "HexPuzzleBase", "kind": "middle", "isMiddleBase": true,
        "baseBlue": {"ref": "Rotator/Blue", "component": "HexPuzzleBase"},
        "baseGreen": {"ref": "Rotator/Green", "component": "HexPuzzleBase"},
        "baseOrange": {"ref": "Rotator/Orange", "component": "HexPuzzleBase"},
        "connectedBases": [{"ref": "Rotator/Blue", "component": "HexPuzzleBase"}, {"ref": "Rotator/Orange", "component": "HexPuzzleBase"}, {"ref": "Rotator/Green", "component": "HexPuzzleBase"}] }] }
  ] },
  { "name": "Lock", "children": [
    { "name": "Ring0", "transform": {"euler": [0, 30, 0]}, "components": [{ "type": "HexLockPart", "targetPos": 2, "targetDeg": 150 }] },
    { "name": "Ring1", "components": [{ "type": "HexLockPart", "currentPos": 1 }] },
    { "name": "Ring2", "components": [{ "type": "HexLockPart" }] },
    { "name": "PlankL" }, { "name": "PlankR" },
    { "name": "ButtonA", "components": [{ "type": "HexLockButton", "arePlanksActivated": true,
        "leftPlank": {"ref": "Lock/PlankL"}, "rightPlank": {"ref": "Lock/PlankR"},
        "leftPlankLockedPos": [0, -1, 0], "rightPlankLockedPos": [0, -2, 0], "leftPlankStartPos": [0, 1, 0], "rightPlankStartPos": [0, 2, 0],
        "connectedParts": [{"ref": "Lock/Ring0", "component": "HexLockPart"}, {"ref": "Lock/Ring1", "component": "HexLockPart"}] }] },
    { "name": "ButtonB", "components": [{ "type": "HexLockButton",
        "connectedParts": [{"ref": "Lock/Ring1", "component": "HexLockPart"}, {"ref": "Lock/Ring2", "component": "HexLockPart"}] }] }
  ] },
  { "name": "Socket", "components": [{ "type": "CrystalTarget", "touchableType": "UseTarget", "correctCrystal": 2 }] },
  { "name": "UpperTile", "transform": {"position": [0, 1, 0]}, "components": [{ "type": "MemoryTile", "tileType": "wedge", "isTileUpper": true }] },
  { "name": "LowerTile", "components": [{ "type": "MemoryTile", "tileType": "hexagon_vertical" }] },
  { "name": "Digit", "components": [{ "type": "HeliNumberButton", "number": 7 }] }
] })";

struct PuzzleTargetsTest : ::testing::Test {
    static constexpr float DT = 1.0f / 60.0f;
    engine::Engine engine;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        engine::ConnectEngineServices(engine);
        engine::RegisterEngineComponents();
        RegisterSceneComponents(engine::ComponentRegistry::Global());
        scene = engine.scenes().activeScene();
        std::string error;
        ASSERT_TRUE(engine::SceneLoader::LoadSceneJson(engine::SceneLoader::Parse(kScene, "targets"),
                                                       "targets", *scene, &error))
            << error;
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(DT);
    }
    template <class T> T* Get(const char* path) const { return scene->Find(path)->GetComponent<T>(); }
    std::vector<std::string> Names(const HexPuzzleBase* base) const {
        std::vector<std::string> names;
        for (const auto& piece : base->connectedPieces)
            names.push_back(piece ? piece->gameObject()->name() : "-");
        return names;
    }
};

TEST_F(PuzzleTargetsTest, TheMiddleTurntableSharesTheOuterOnesFirstPiecesAndPassesThemOn) {
    auto* middle = Get<HexPuzzleBase>("Rotator/Middle");
    auto* orange = Get<HexPuzzleBase>("Rotator/Orange");
    auto* blue = Get<HexPuzzleBase>("Rotator/Blue");
    auto* green = Get<HexPuzzleBase>("Rotator/Green");
    for (HexPuzzleBase* base : {orange, green, blue, middle})
        base->Init();
    EXPECT_EQ(Names(middle), (std::vector<std::string>{"B0", "O0", "G0"}));

    orange->RotatePieces();
    EXPECT_EQ(Names(orange), (std::vector<std::string>{"O2", "O0", "O1"})) << "last, first, second";
    EXPECT_EQ(Names(middle), (std::vector<std::string>{"B0", "O2", "G0"})) << "the new first piece is shared";
    orange->RotatePieces();
    EXPECT_EQ(Names(orange), (std::vector<std::string>{"O2", "O0", "O1"}))
        << "a tap during the turn is ignored";
    Step(45);
    EXPECT_FALSE(orange->isBusy);

    // Pieces move under the turntable that carries them, so hold on to the piece itself.
    engine::Transform* piece = scene->Find("Rotator/B0")->transform();
    const engine::Vec3 b0 = piece->position();
    for (int turn = 0; turn < 3; ++turn) {
        middle->RotatePieces();
        Step(45);
    }
    EXPECT_EQ(Names(middle), (std::vector<std::string>{"B0", "O2", "G0"})) << "three middle turns restore";
    EXPECT_EQ(Names(blue)[0], "B0");
    EXPECT_LT(glm::length(piece->position() - b0), 1e-3f);

    middle->RotatePieces(); // blue's first piece goes to orange
    EXPECT_EQ(Names(orange)[0], "B0");
    EXPECT_EQ(Names(blue)[0], "G0");
    Step(45);
    for (HexPuzzleBase* base : {orange, green, blue, middle})
        base->ResetPiecesParent();
    for (HexPuzzleBase* base : {middle, orange, green, blue})
        base->ReserPiecesPos();
    EXPECT_EQ(Names(orange), (std::vector<std::string>{"O0", "O1", "O2"}));
    EXPECT_EQ(piece->position(), b0);
    EXPECT_EQ(piece->parent(), scene->Find("Rotator")->transform());
}

TEST_F(PuzzleTargetsTest, PlanksBlockTheirRingsAndTheLaterButtonWinsASharedRing) {
    std::vector<engine::Ref<HexLockButton>> buttons{Get<HexLockButton>("Lock/ButtonA"),
                                                    Get<HexLockButton>("Lock/ButtonB")};
    HexLockPart* rings[] = {Get<HexLockPart>("Lock/Ring0"), Get<HexLockPart>("Lock/Ring1"),
                            Get<HexLockPart>("Lock/Ring2")};
    const auto blocked = [&] {
        return std::vector<bool>{rings[0]->isBlocked, rings[1]->isBlocked, rings[2]->isBlocked};
    };
    HexLockButton::UpdateBlockedParts(buttons);
    EXPECT_EQ(blocked(), (std::vector<bool>{true, false, false}))
        << "the scene's planks; B frees ring 1 after A";
    HexLockButton::Press(buttons, buttons[1].get());
    EXPECT_EQ(blocked(), (std::vector<bool>{false, true, true}));
    HexLockButton::Press(buttons, buttons[1].get());
    EXPECT_EQ(blocked(), (std::vector<bool>{false, true, true})) << "the same button twice changes nothing";
    HexLockButton::Press(buttons, buttons[0].get());
    EXPECT_EQ(blocked(), (std::vector<bool>{true, false, false}));
    Step(40);
    EXPECT_EQ(scene->Find("Lock/PlankL")->transform()->localPosition(), engine::Vec3(0, -1, 0));

    // Rings 1 and 2 turn; six turns bring them round with the counts going on.
    for (int press = 1; press <= 6; ++press) {
        EXPECT_FALSE(rings[0]->Turn()) << "blocked";
        EXPECT_TRUE(rings[1]->Turn());
        EXPECT_TRUE(rings[2]->Turn());
        EXPECT_FALSE(rings[2]->Turn()) << "a press during its turn";
        Step(40);
        EXPECT_EQ(rings[1]->currentPos, (1 + press) % 6);
        EXPECT_EQ(rings[2]->currentRotations, press);
    }
    EXPECT_GT(std::abs(glm::dot(rings[1]->transform()->localRotation(), engine::QuatFromEuler({0, 0, 0}))),
              1 - 1e-5f)
        << "a ring placed at position 1 stands at its scene angle there";

    rings[0]->TurnToTarget();
    Step(40);
    EXPECT_TRUE(rings[0]->IsSolved());
    EXPECT_NEAR(rings[0]->transform()->localEulerAngles().y, 150, 0.01f);
}

TEST_F(PuzzleTargetsTest, AWrongCrystalIsOfferedBackAndItsOwnLocks) {
    auto* socket = Get<CrystalTarget>("Socket");
    socket->Accept("Crystal107");
    EXPECT_EQ(socket->itemId, "Crystal107");
    socket->Hold(1, "Crystal107");
    EXPECT_EQ(socket->touchableType, Touchable::TouchableType::Pickable);
    EXPECT_EQ(socket->itemId, "Crystal107");
    socket->Accept("Crystal207");
    EXPECT_EQ(socket->itemId, "Crystal107") << "holding a cylinder, it takes no other";
    socket->Release();
    EXPECT_EQ(socket->touchableType, Touchable::TouchableType::UseTarget);
    EXPECT_TRUE(socket->IsEmpty());
    socket->Hold(2, "Crystal207");
    EXPECT_TRUE(socket->IsLocked());
    EXPECT_EQ(socket->touchableType, Touchable::TouchableType::UseTarget);
    EXPECT_EQ(Get<HeliNumberButton>("Digit")->number, 7);
}

TEST_F(PuzzleTargetsTest, TilesOpenOutOfTheirRowAndCloseBack) {
    auto* upper = Get<MemoryTile>("UpperTile");
    auto* lower = Get<MemoryTile>("LowerTile");
    EXPECT_EQ(upper->tileType, MemoryTile::TileType::wedge);
    EXPECT_EQ(lower->tileType, MemoryTile::TileType::hexagon_vertical);
    upper->Open();
    lower->Open();
    EXPECT_TRUE(upper->isOpened && lower->isOpened);
    Step(20);
    EXPECT_NEAR(upper->transform()->position().y, 1.0376f, 1e-5f);
    EXPECT_NEAR(lower->transform()->position().y, -0.0376f, 1e-5f);
    bool closed = false;
    upper->Close([&] { closed = true; });
    Step(10);
    EXPECT_FALSE(closed);
    Step(6);
    EXPECT_TRUE(closed);
    EXPECT_NEAR(upper->transform()->position().y, 1, 1e-5f);
}

} // namespace
