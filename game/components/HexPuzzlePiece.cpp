/*
 * Keeps a piece's local pose from Awake so that RestoreStart can write it back; a reset before
 * Awake would use the header's default pose.
 */
#include "game/components/HexPuzzlePiece.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"

void HexPuzzlePiece::Awake() {
    startPosition = transform()->localPosition();
    startRotation = transform()->localRotation();
}

void HexPuzzlePiece::RestoreStart() {
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalRotation(startRotation);
}

void HexPuzzlePiece::Reflect(engine::FieldVisitor& v) {
    v.Field("kind", type, {"orange", "green", "blue", "middle"});
}
