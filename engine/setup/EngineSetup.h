#pragma once

namespace engine {

class Engine;

// Makes every engine component type known to scene files (once per process).
void RegisterEngineComponents();

// Connects the engine's services for one engine: the pointer router asks the UI event system
// first, and physics fits colliders to the meshes the render model shows.
void ConnectEngineServices(Engine& engine);

} // namespace engine
