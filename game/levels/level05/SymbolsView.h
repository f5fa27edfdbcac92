#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

#include <vector>

class Slider;
class Symbols;

// The desk: the outer doors (up and down) slid fully open free the inner doors (left and
// right), which uncover the bulb's socket; behind them four symbol strips open the desk when
// they stand at 0, 3, 6 and 7.
class SymbolsView : public Puzzle {
public:
    static constexpr const char* TOP_DOOR = "deskDoor002Up";
    static constexpr const char* BOTTOM_DOOR = "deskDoor002Down";
    static constexpr const char* LEFT_DOOR = "deskDoor003Left";
    static constexpr const char* RIGHT_DOOR = "deskDoor003Right";

    std::vector<int> combination{0, 3, 6, 7};
    std::vector<engine::Ref<Symbols>> symbols;
    engine::Ref<Slider> topDoor;
    engine::Ref<Slider> bottomDoor;
    engine::Ref<Slider> insideLeftDoor;
    engine::Ref<Slider> insideRightDoor;
    engine::Ref<BaseComponent> lightBulb;

    void Init() override;
    void OnUpdate(IPuzzlePart* puzzlePart) override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "SymbolsView"; }

private:
    // A door slid fully open stays open; the pair open frees what lies behind it.
    void DoorOpened(Slider* door);
};
