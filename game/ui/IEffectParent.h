#pragma once

// Told by a BoxEffect when its reveal or its hide has finished.
class IEffectParent {
public:
    virtual ~IEffectParent() = default;
    virtual void EffectShown() = 0;
    virtual void EffectHidden() = 0;
};
