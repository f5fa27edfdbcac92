/*
 * Turns a turntable with its pieces and keeps the overlapping piece lists of neighbouring
 * turntables in step. A turn takes the pieces as children, starts the animation, then shifts the
 * list and passes the shared pieces on without waiting for the animation. Init records the state
 * that ReserPiecesPos restores.
 */
#include "game/components/HexPuzzleBase.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/puzzles/Permutations.h"

#include <algorithm>

namespace {
constexpr size_t PIECES = 3;
// The middle turntable's shared piece for each outer colour.
size_t MiddleSlotOf(HexPuzzleType colour) {
    switch (colour) {
    case HexPuzzleType::blue:
        return 0;
    case HexPuzzleType::orange:
        return 1;
    default:
        return 2;
    }
}
} // namespace

engine::Ref<HexPuzzleBase>& HexPuzzleBase::OuterOf(HexPuzzleType colour) {
    return colour == HexPuzzleType::blue     ? baseBlue
           : colour == HexPuzzleType::orange ? baseOrange
                                             : baseGreen;
}

void HexPuzzleBase::Init() {
    startRotation_ = transform()->localRotation();
    if (isMiddleBase) {
        connectedPieces.assign(PIECES, {});
        // A colour whose turntable is unset or has no pieces leaves its slot null.
        for (HexPuzzleType colour : {HexPuzzleType::blue, HexPuzzleType::orange, HexPuzzleType::green})
            if (HexPuzzleBase* outer = OuterOf(colour).get(); outer && !outer->connectedPieces.empty())
                connectedPieces[MiddleSlotOf(colour)] = outer->connectedPieces[0];
    }
    // Copied only after the middle list is filled, or a reset would bring back a list without the
    // shared pieces.
    startPieces_ = connectedPieces;
}

void HexPuzzleBase::RotatePieces() {
    if (isBusy)
        return;
    isBusy = true;
    // Done on every turn, because a neighbour's turn may have made a shared piece its own child.
    for (const auto& piece : connectedPieces)
        if (piece)
            piece->transform()->SetParent(transform(), true);
    engine::Tween::RotateBy(transform(), {0, 0, THIRD}, TURN_TIME)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] {
            isBusy = false;
            if (baseRotateEndEvent)
                baseRotateEndEvent();
        });
    // The shift comes first: the neighbours must receive the pieces that now stand in the shared
    // slots.
    RotateList(connectedPieces);
    PassSharedPieces();
}

void HexPuzzleBase::PassSharedPieces() {
    if (isMiddleBase) {
        // The middle's piece i becomes the first piece of outer turntable i; the shorter list sets
        // the limit.
        for (size_t i = 0; i < std::min(connectedBases.size(), connectedPieces.size()); ++i)
            if (HexPuzzleBase* outer = connectedBases[i].get(); outer && !outer->connectedPieces.empty())
                outer->connectedPieces[0] = connectedPieces[i];
        return;
    }
    // An outer turntable shares only its first piece: orange writes its piece 0 into the middle's
    // slot 1.
    if (HexPuzzleBase* middle = connectedBases.empty() ? nullptr : connectedBases[0].get();
        middle && !connectedPieces.empty() && MiddleSlotOf(type) < middle->connectedPieces.size())
        middle->connectedPieces[MiddleSlotOf(type)] = connectedPieces[0];
}

void HexPuzzleBase::ResetPiecesParent() {
    for (const auto* pieces : {&allPieces, &connectedPieces})
        for (const auto& piece : *pieces)
            if (piece && piece->transform()->parent() == transform())
                piece->transform()->SetParent(transform()->parent(), true);
}

void HexPuzzleBase::ReserPiecesPos() {
    transform()->SetLocalRotation(startRotation_);
    // Nothing is passed on here, so shared slots agree again only once the neighbours are reset
    // too.
    connectedPieces = startPieces_;
    for (const auto* pieces : {&allPieces, &startPieces_})
        for (const auto& piece : *pieces)
            if (piece)
                piece->RestoreStart();
}

// A null slot counts as a wrong colour, while an empty list counts as solved.
bool HexPuzzleBase::CarriesOnlyItsColour() const {
    return std::all_of(
        connectedPieces.begin(), connectedPieces.end(),
        [this](const engine::Ref<HexPuzzlePiece>& piece) { return piece && piece->type == type; });
}

void HexPuzzleBase::Reflect(engine::FieldVisitor& v) {
    Touchable::Reflect(v);
    v.Field("kind", type, {"orange", "green", "blue", "middle"});
    v.Field("allPieces", allPieces);
    v.Field("connectedPieces", connectedPieces);
    v.Field("connectedBases", connectedBases);
    v.Field("baseBlue", baseBlue);
    v.Field("baseGreen", baseGreen);
    v.Field("baseOrange", baseOrange);
    v.Field("isMiddleBase", isMiddleBase);
}
