#pragma once
// Where a caption box goes on screen: as near the place it was given as it can be while leaving
// in sight what must stay visible (the one speaking, the thing an arrow points at, the arrow,
// the HUD's buttons and bars, another box).

#include "engine/ui/Rect.h"

#include <vector>

namespace engine {
class GameObject;
}

// The centre, in the area's units, for a box of this size: the preferred one when the box covers
// none of keepInSight there, else the place inside the area that covers the least of it, nearest
// the preferred one (moving up or down before moving sideways).
engine::Vec2 PlaceBox(const engine::Rect& area, engine::Vec2 boxSize, engine::Vec2 preferredCentre,
                      const std::vector<engine::Rect>& keepInSight);

// The screen rectangle the scene object and its children's meshes take in the main camera's
// view; a point's worth of room around the object's place when it has no mesh, and nothing
// (false) when it is behind the camera or there is no camera.
bool ScreenRectOf(const engine::GameObject& object, engine::Rect& out);
