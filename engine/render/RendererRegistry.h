#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled drawable components of an engine, kept so a frame's draw list is built without a
// walk of every scene object.
template <class T> class EnabledList {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end())
            items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

class MeshRenderer;
class Light;
class RenderSettings;
class ScreenOverlay;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

struct RendererRegistry {
    EnabledList<MeshRenderer> meshes;
    EnabledList<LineRenderer> lines;
    EnabledList<ParticleSystem> particles;
    EnabledList<SpriteRenderer> sprites;
    EnabledList<ScreenOverlay> overlays;
    EnabledList<Light> lights;
    EnabledList<RenderSettings> settings;
};

} // namespace engine
