#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// How many screen pixels one canvas unit takes: the width and height ratios of the screen to the
// reference resolution, blended in log space by match (0 = follow the width, 1 = the height), so
// that halfway between a doubled width and a halved height comes out at 1.
float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);

// A screen-space overlay canvas on a root UI object.  Its rect covers the screen in canvas units
// and its scale turns them into pixels, so every element's world position is in screen pixels.
// A canvas under another canvas only marks a subtree: it draws with its parent and, when
// disabled, hides that subtree.
class Canvas : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // WorldSpace: the canvas is a flat panel placed by its own transform in the 3D world (a
    // device's display), sized by its rect in canvas units; it is neither fitted to the screen nor
    // hit by screen taps.
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1; // pixels per unit in ConstantPixelSize mode
    int sortOrder = 0;     // higher canvases draw over lower ones and are hit first
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    const char* typeName() const override { return "Canvas"; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    bool inWorld() const { return renderMode == RenderMode::WorldSpace; }
    RectTransform* rectTransform() const;
    // The scale in force for a screen of this size.
    float ScaleFor(Vec2 screenSize) const;
    // Canvas units across the screen (screen size divided by the scale).
    Vec2 size() const;
    // Fits the root canvas to the screen; does nothing when it already fits.
    void FitScreen(Vec2 screenSize);
};

} // namespace engine
