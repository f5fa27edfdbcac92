/*
 * Builds the whole panel in code and gives tests the means to press fuses and read the board back.
 * SetUp creates the parts but leaves Init to the test, so walls and path limits can be set before
 * the panel starts. From then on a test presses cells, steps the engine with Run, and compares the
 * offered fuses and lit wires with what it expects. Cells are (row, column) pairs throughout, and
 * the panel's flat fuse list is filled in the order that At assumes.
 */
#pragma once
// An electricity panel on its own: thirty fuses with their wires (none across the board's
// edge), the main switch with its wiring, the end box and the gauge.  Walls are added by tests.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/levels/level04/ElectricPuzzleView.h"
#include "game/levels/level04/Fuse.h"
#include "game/levels/level04/FuseConnection.h"
#include "game/levels/level04/PressureArrow.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using Cell = std::pair<int, int>;
using Path = std::vector<Cell>;

struct FuseBoardFixture : ::testing::Test {
    static constexpr int ROWS = ElectricPuzzleView::ROWS;
    static constexpr int COLUMNS = ElectricPuzzleView::COLUMNS;

    engine::Engine engine;
    ElectricPuzzleView* panel = nullptr;
    Fuse* power = nullptr;
    PressureArrow* gauge = nullptr;
    engine::MeshRenderer* endBox = nullptr;

    void SetUp() override {
        // The event lists are static and outlive a test, so they are reset before and after each
        // one; otherwise handlers of an earlier test could still be called.
        EventManager::ResetForTests();
        // The names are registered before the first fuse is made, because renderers, wires and the
        // panel refer to materials by name.
        for (const char* name : {"stoneLit", "metalDark", "neon", "metal"})
            engine::MaterialLibrary::Global().Set(name, {});
        engine::GameObject* root = engine::GameObject::Create("ElectricPuzzle");
        panel = root->AddComponent<ElectricPuzzleView>();
        panel->onFuse = "stoneLit";
        panel->offFuse = "metalDark";
        panel->completeFuse = "neon";
        panel->inactiveWire = "metal";
        // Row by row, column by column: At finds a cell at row * COLUMNS + column, so (2, 5) on a
        // board six wide is entry 17. Another fill order would make each lookup return the wrong
        // fuse.
        for (int r = 0; r < ROWS; ++r)
            for (int c = 0; c < COLUMNS; ++c)
                panel->fuses.push_back(MakeFuse(root, "Fuse" + std::to_string(r) + std::to_string(c), r, c));
        // The negative row marks a fuse that is not on the board, so MakeFuse gives it neither
        // blocked sides nor wires.
        power = MakeFuse(root, "MainSwitch", -1, -1);
        panel->switchFuse = power;
        endBox = Child(root, "EndBox")->AddComponent<engine::MeshRenderer>();
        panel->endBox = endBox;
        gauge = Child(root, "Needle")->AddComponent<PressureArrow>();
        panel->arrow = gauge;
    }
    void TearDown() override { EventManager::ResetForTests(); }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform());
    }
    // A fuse with a lever and a wire on every side that has a neighbour.
    static Fuse* MakeFuse(engine::GameObject* root, const std::string& name, int r, int c) {
        engine::GameObject* object = Child(root, name);
        object->AddComponent<engine::MeshRenderer>()->SetMaterial("metalDark");
        object->AddComponent<engine::BoxCollider>();
        auto* fuse = object->AddComponent<Fuse>();
        fuse->fuseSwitch = Child(object, "Lever");
        const bool onBoard = r >= 0;
        // The edge flags are set before the wire loop, which asks Blocked about each side.
        fuse->skipLeftNeighbour = onBoard && c == 0;
        fuse->skipRightNeighbour = onBoard && c == COLUMNS - 1;
        fuse->skipTopNeighbour = onBoard && r == 0;
        fuse->skipBottomNeighbour = onBoard && r == ROWS - 1;
        for (int side = 0; side < 4 && onBoard; ++side) {
            if (fuse->Blocked(static_cast<Fuse::Side>(side))) {
                // A blocked side still gets an empty entry, so that an index into wires is always
                // the side's number. Without it the later wires would move down one place and Wall
                // would reset the wrong one.
                fuse->wires.emplace_back();
                continue;
            }
            engine::GameObject* wireObject = Child(object, "Wire" + std::to_string(side));
            wireObject->AddComponent<engine::MeshRenderer>();
            auto* wire = wireObject->AddComponent<FuseConnection>();
            wire->active = "stoneLit";
            wire->inactive = "metal";
            fuse->wires.emplace_back(wire);
        }
        return fuse;
    }

    Fuse* At(Cell cell) const {
        // There is no range check, so the cell must lie on the board.
        return panel->fuses[static_cast<size_t>(cell.first * COLUMNS + cell.second)].get();
    }
    // A wall between two neighbouring fuses, as the scene would set it: both sides blocked and
    // no wire across it.
    void Wall(Cell a, Cell b) {
        // The nested conditional yields the flag itself, not a copy, so the assignment at its end
        // sets the chosen side's flag on the fuse.
        auto block = [](Fuse* f, Fuse::Side side) {
            (side == Fuse::Left    ? f->skipLeftNeighbour
             : side == Fuse::Right ? f->skipRightNeighbour
             : side == Fuse::Top   ? f->skipTopNeighbour
                                   : f->skipBottomNeighbour) = true;
            f->wires[static_cast<size_t>(side)].Reset();
        };
        // Rows are compared before columns, which is right only for direct neighbours. For a = (3,
        // 1) and b = (2, 1) the row is smaller, so the wall takes a's top and b's bottom.
        const Fuse::Side fromA = b.first > a.first     ? Fuse::Bottom
                                 : b.first < a.first   ? Fuse::Top
                                 : b.second > a.second ? Fuse::Right
                                                       : Fuse::Left;
        const Fuse::Side fromB = fromA == Fuse::Bottom  ? Fuse::Top
                                 : fromA == Fuse::Top   ? Fuse::Bottom
                                 : fromA == Fuse::Right ? Fuse::Left
                                                        : Fuse::Right;
        block(At(a), fromA);
        block(At(b), fromB);
    }

    // A press through the real input path: ignored unless the fuse takes presses now.
    static void Press(Fuse* fuse) { fuse->OnColliderDown(); }
    // A refused press passes silently here; a test that needs the entire path compares
    // currentFuses with its length.
    void PressPath(const Path& path) {
        for (const Cell& cell : path)
            Press(At(cell));
    }
    // The scan goes by row and then column, so expected lists must be in that order and not in the
    // order the panel makes its offers.
    std::vector<Cell> Blinking() const {
        std::vector<Cell> offered;
        for (int r = 0; r < ROWS; ++r)
            for (int c = 0; c < COLUMNS; ++c)
                if (At({r, c})->activated)
                    offered.emplace_back(r, c);
        return offered;
    }
    // Every lit, locked wire, as (from, side).
    std::vector<std::pair<Cell, int>> LitWires() const {
        std::vector<std::pair<Cell, int>> lit;
        for (int r = 0; r < ROWS; ++r)
            for (int c = 0; c < COLUMNS; ++c)
                for (int side = 0; side < 4; ++side)
                    if (const FuseConnection* wire = At({r, c})->Wire(static_cast<Fuse::Side>(side));
                        wire && wire->toggled)
                        lit.push_back({{r, c}, side});
        return lit;
    }
    void Run(double seconds) {
        // Adding a half rounds to the nearest step, so a product that lands just below a whole
        // number loses no frame: 0.95 seconds gives 57 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};

// The skip's own path, as (row, column).
inline const Path kSkipPath{{3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2},
                            {4, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}, {3, 5}, {2, 5}};
