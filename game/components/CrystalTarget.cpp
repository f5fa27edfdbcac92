/*
 * Switches one socket between taking a cylinder and giving it back by rewriting touchableType and
 * itemId.
 */
#include "game/components/CrystalTarget.h"

#include "engine/assets/FieldVisitor.h"

void CrystalTarget::Hold(int crystal, const std::string& crystalItem) {
    currentCrystal = crystal;
    // currentCrystal must be set first, since IsLocked reads it: with correctCrystal 2, Hold(2)
    // leaves both fields alone and Hold(1) makes a pickable.
    if (!IsLocked()) {
        touchableType = TouchableType::Pickable;
        itemId = crystalItem;
    }
}

void CrystalTarget::Release() {
    currentCrystal = EMPTY;
    touchableType = TouchableType::UseTarget;
}

void CrystalTarget::Accept(const std::string& crystalItem) {
    if (IsEmpty() && touchableType == TouchableType::UseTarget)
        itemId = crystalItem;
}

void CrystalTarget::Reflect(engine::FieldVisitor& v) {
    Touchable::Reflect(v);
    v.Field("currentCrystal", currentCrystal);
    v.Field("correctCrystal", correctCrystal);
}
