#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the sound manager known to scene files.
void RegisterAudioComponents(engine::ComponentRegistry& registry);
