#pragma once

#include "game/components/Touchable.h"

#include <functional>

// A tile of the memory wall: it hides a shape and slides out of its row to show it, upwards
// for the upper row, downwards for the lower.
class MemoryTile : public Touchable {
public:
    enum class TileType { square, rombus, wedge, hexagon, triangle, octagon, pentagon, hexagon_vertical };
    static constexpr float OPEN_OFFSET = 0.0376f;
    static constexpr float OPEN_TIME = 0.3f;
    static constexpr float CLOSE_TIME = 0.25f;

    TileType tileType = TileType::square;
    bool isOpened = false;
    bool isTileUpper = false;

    // Slides out and is open at once (taps on it are then ignored).
    void Open();
    // Slides back; done runs when it is back (the wall clears the pair's flags then).
    void Close(std::function<void()> done);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "MemoryTile"; }

private:
    void Slide(float offset, float time, std::function<void()> done);
};
