/*
 * Forwards a floor's press and click to one chapter, which pairs them. An assigned chapter wins
 * over one found among the parents; with neither, the event is dropped.
 */
#include "game/world/ChapterFloor.h"

#include "engine/assets/FieldVisitor.h"
#include "game/world/Chapter.h"

Chapter* ChapterFloor::Target() const {
    if (Chapter* own = chapter.get())
        return own;
    return gameObject()->GetComponentInParent<Chapter>();
}

void ChapterFloor::OnPointerDown(const engine::PointerEventData& data) {
    if (Chapter* target = Target())
        target->FloorDown(data);
}

void ChapterFloor::OnPointerClick(const engine::PointerEventData& data) {
    if (Chapter* target = Target())
        target->FloorClicked(data);
}

void ChapterFloor::Reflect(engine::FieldVisitor& v) {
    v.Field("chapter", chapter);
}
