#pragma once

namespace engine {
class GameObject;
}

// Layout steps the menu screens share at start-up.

// Moves a panel sideways by a screen margin (canvas units) so it keeps clear of the screen edge.
void ShiftByMargin(engine::GameObject* object, int margin);
// Scales a screen uniformly to the display's UI scale.
void ScaleToUi(engine::GameObject* object);
