#pragma once

// The pointer is over a UI element that takes taps (a HUD button, an open window), so a tap
// there is not meant for the scene behind it.
bool IsPointerOverUi();
