#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine {

class RectTransform;

// What the enclosing canvas groups and masks do to one element's drawing.
struct UiDrawContext {
    float alpha = 1;      // product of the canvas group alphas above
    bool clipped = false; // inside at least one mask
    Rect clip;            // the screen rect the masks leave visible
    // World to the space items are placed in: null for the screen (overlay canvases); a world
    // canvas's inverse matrix places them in its own plane.
    const Mat4* space = nullptr;
};

// Something a canvas draws in its element's rect: the base of images, raw images and texts.
// Graphics are what pointer hit tests find (when raycastTarget is on).
class Graphic : public Behaviour {
public:
    Vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;

    void Reflect(FieldVisitor& v) override;

    float alpha() const { return color.w; }
    void SetAlpha(float a) { color.w = a; }
    // A multiplier on color owned by transitions (button tints), so they never overwrite the
    // colour that game code and tweens set.
    const Vec4& tint() const { return tint_; }
    void SetTint(const Vec4& tint) { tint_ = tint; }
    // color × tint, with the alpha of the enclosing canvas groups applied.
    Vec4 DrawColor(float groupAlpha) const;

    RectTransform* rectTransform() const;

    // Adds what this graphic shows to a frame's UI items (nothing when it shows nothing).
    virtual void AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const = 0;

protected:
    static draw::ScreenRect ToScreenRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

private:
    Vec4 tint_{1, 1, 1, 1};
};

} // namespace engine
