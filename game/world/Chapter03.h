#pragma once

#include "game/world/Chapter.h"

// Chapter 3: its world turns over for the third level, whose floor is then under the player.
class Chapter03 : public Chapter {
public:
    engine::Ref<engine::GameObject> world;

    void StartLevel(int levelId) override;
    // Turns the world over in two animated steps.
    void RotateChapter();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Chapter03"; }
};
