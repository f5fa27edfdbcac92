#pragma once

#include "game/components/Touchable.h"

// A socket of the crystal controller.  Empty, it takes a cylinder (a use target); holding the
// wrong cylinder, it gives that one back when tapped (a pickable); holding its own, it locks.
class CrystalTarget : public Touchable {
public:
    static constexpr int EMPTY = -1;

    int currentCrystal = EMPTY;
    int correctCrystal = EMPTY;

    bool IsEmpty() const { return currentCrystal < 0; }
    bool IsLocked() const { return !IsEmpty() && currentCrystal == correctCrystal; }
    // Takes the cylinder of that index; a wrong one is offered back as crystalItem.
    void Hold(int crystal, const std::string& crystalItem);
    // The cylinder is gone (taken back): the socket takes cylinders again.
    void Release();
    // While empty, the cylinder being dragged is the one the socket takes.
    void Accept(const std::string& crystalItem);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "CrystalTarget"; }
};
