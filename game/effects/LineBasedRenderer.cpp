#include "game/effects/LineBasedRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

#include <cmath>

void LineBasedRenderer::Update() {
    if (engine::LineRenderer* line = laserLineRenderer.get())
        line->SetTextureOffset({laserTextureOffset, 0});
    // Kept within one texture width: a growing offset would lose precision and start to stutter.
    laserTextureOffset =
        std::fmod(laserTextureOffset - engine::Time::deltaTime() * laserTexOffsetSpeed, 1.0f);
}

void LineBasedRenderer::Reflect(engine::FieldVisitor& v) {
    v.Field("laserTexOffsetSpeed", laserTexOffsetSpeed);
    v.Field("laserLineRenderer", laserLineRenderer);
}
