#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the memory box, counters and memories window nameable in scene files.
void RegisterMemoryComponents(engine::ComponentRegistry& registry);
