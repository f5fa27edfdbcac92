#pragma once

#include "game/world/Chapter.h"

// Chapter 5: its own main camera stays off while the intro plays.
class Chapter05 : public Chapter {
public:
    engine::Ref<engine::GameObject> mainCamera;

    void ActivateChapter(bool flag) override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Chapter05"; }
};
