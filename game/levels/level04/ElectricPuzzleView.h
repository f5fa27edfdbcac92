#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"
#include "game/puzzles/Grid2D.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}
class Fuse;
class FuseConnection;
class PressureArrow;

// The electricity panel: with the power on, the player switches fuses on one by one to lay a
// current path through neighbouring fuses from the start fuse to the end fuse, around the
// board's walls.  A path of 10 to 16 fuses that reaches the end starts the machine.  Pressing
// a fuse of the path takes the path back to before it; the main switch cuts the power and
// clears the path.
class ElectricPuzzleView : public Puzzle {
public:
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 6;
    static constexpr int START_ROW = 3;
    static constexpr int START_COLUMN = 0;
    static constexpr int END_ROW = 2;
    static constexpr int END_COLUMN = 5;
    // The gauge's pressure per fuse of the path.
    static constexpr float FUSE_PRESSURE = 18.66f;
    static constexpr float COMPLETE_DELAY = 1;

    // Column x, row y.
    Grid2D<engine::Ref<Fuse>> grid{COLUMNS, ROWS};
    // The board in row-major order: index = row x 6 + column.
    std::vector<engine::Ref<Fuse>> fuses;
    engine::Ref<Fuse> lastToggled;
    engine::Ref<Fuse> switchFuse;
    // The path the skip lays, as indices of fuses.
    std::vector<int> skipIndexes{18, 24, 25, 19, 13, 14, 20, 26, 27, 21, 22, 28, 29, 23, 17};
    engine::Ref<PressureArrow> arrow;
    std::string onFuse;
    std::string offFuse;
    std::string completeFuse;
    std::string inactiveWire;
    engine::Ref<engine::MeshRenderer> wire1;
    engine::Ref<engine::MeshRenderer> wire2;
    engine::Ref<engine::MeshRenderer> flash;
    engine::Ref<engine::MeshRenderer> endBox;
    int fusesNeededMin = 10;
    int fusesNeededMax = 16;
    int currentFuses = 0;

    void Init() override;
    void OnUpdate(IPuzzlePart* puzzlePart) override;
    void SkipPuzzle() override;

    // A press reaches the panel: the main switch always (until the machine runs), a board fuse
    // while it is on or offered.
    bool IsPressable(const Fuse& fuse) const;
    Fuse* At(int row, int column) const;
    bool powered() const;
    // The machine has started (the puzzle completes a second later).
    bool running() const { return running_; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ElectricPuzzleView"; }

private:
    void PressSwitch(Fuse& power);
    void PressBoardFuse(Fuse& fuse);
    void SwitchOn(Fuse& fuse);
    // Switches off the fuse and every fuse after it in the path.
    void ClearFrom(Fuse& fuse);
    void SwitchOff(Fuse& fuse);
    void OfferNextSteps();
    void StartMachine();
    void ResetBoard();
    void ClearOffers();
    // The neighbour on that side, unless a wall or the edge is there.
    Fuse* Neighbour(const Fuse& fuse, int side) const;
    FuseConnection* WireTo(const Fuse& from, const Fuse& to) const;
    bool IsEnd(const Fuse& fuse) const;
    void SetGauge();

    bool running_ = false;
};
