#pragma once

#include <string>

namespace engine {
class Engine;
}
class FrameDriver;

// Draws the level that was started from its level camera and from every view's pose (cut-scene
// views too) into folder, as level-camera.png and view-NN-Name.png, and puts them on one
// contact-sheet.png.  0 when every picture was made, 1 otherwise (the reason on stderr).
int RunLevelPictures(engine::Engine& engine, FrameDriver& driver, int level, const std::string& folder);
