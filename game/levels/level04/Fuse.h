#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/components/IPuzzlePart.h"

#include <vector>

namespace engine {
class MeshRenderer;
}
class ElectricPuzzleView;
class FuseConnection;

// One switch of the electricity panel (or its main switch).  A press reaches the panel only
// while the fuse is on or offered as the next step; the main switch answers every press.  An
// offered fuse blinks between two colours until the offer ends.
class Fuse : public engine::Behaviour, public IPuzzlePart {
public:
    // The order of wires and blocked sides.
    enum Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    static constexpr float LEVER_ANGLE = 30;
    static constexpr float LEVER_TIME = 0.1f;
    static constexpr float BLINK_TIME = 0.6f;

    // A wall or the board's edge on that side: the neighbour is never offered and that wire
    // does not exist.
    bool skipLeftNeighbour = false;
    bool skipRightNeighbour = false;
    bool skipTopNeighbour = false;
    bool skipBottomNeighbour = false;
    engine::Ref<ElectricPuzzleView> main;
    engine::Ref<engine::MeshRenderer> color;
    // Left, right, top, bottom; an empty entry where no wire is.
    std::vector<engine::Ref<FuseConnection>> wires;
    // (row, column) on the board.
    engine::Vec2 position{0};
    engine::Ref<engine::GameObject> fuseSwitch;
    // On: in the path (for the main switch: power on).
    bool toggled = false;
    engine::Ref<Fuse> last;
    engine::Ref<Fuse> next;
    engine::Vec4 defaultColour{1};
    engine::Vec4 blinkColour1{0.48f, 0.11f, 0.11f, 1};
    engine::Vec4 blinkColour2{0.9f, 0.9f, 0, 1};
    // The sign of the lever's next angle.
    int direction = -1;
    // Offered as the next step.
    bool activated = false;

    int row() const { return static_cast<int>(position.x); }
    int column() const { return static_cast<int>(position.y); }
    bool Blocked(Side side) const;
    FuseConnection* Wire(Side side) const;
    // Flips the lever to the other side and the fuse on or off.
    void Toggle();
    // Offers the fuse (it blinks) or ends the offer.
    void Activate(bool flag);
    void SetMaterial(const std::string& name);

    void Awake() override;
    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Fuse"; }

private:
    void BlinkTo(bool first);
    void StopBlinking();

    engine::TweenHandle blink_;
};
