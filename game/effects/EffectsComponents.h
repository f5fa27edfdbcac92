#pragma once

namespace engine {
class ComponentRegistry;
}

// SpriteAnim, SandStep, RandomAnimationPlay, RotateMe and LineBasedRenderer.
void RegisterEffectsComponents(engine::ComponentRegistry& registry);
