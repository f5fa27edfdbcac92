#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Chapter;

// A walkable floor object of a chapter: its presses and taps go to the chapter's floor handlers
// (and from there to the played level).  The UI in front of it blocks them.
class ChapterFloor : public engine::Behaviour {
public:
    // The chapter to tell; the chapter above the floor in the scene when empty.
    engine::Ref<Chapter> chapter;

    bool receivesPointerEvents() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ChapterFloor"; }

private:
    Chapter* Target() const;
};
