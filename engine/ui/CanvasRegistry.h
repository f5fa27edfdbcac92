#pragma once

#include "engine/core/Engine.h"

#include <vector>

namespace engine {

class Canvas;

// The enabled canvases of an engine.  Keeps the root canvases fitted to the screen and their
// layouts applied: once after LateUpdate every frame, and whenever the UI is about to be hit
// tested or drawn.
class CanvasRegistry {
public:
    explicit CanvasRegistry(Engine& engine);
    ~CanvasRegistry();
    CanvasRegistry(const CanvasRegistry&) = delete;
    CanvasRegistry& operator=(const CanvasRegistry&) = delete;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    // Enabled root screen canvases from the bottom of the draw order to the top: by sort order,
    // then by scene order, then by hierarchy order.
    std::vector<Canvas*> SortedRoots() const;
    // Enabled root world-space canvases, in the same order.
    std::vector<Canvas*> WorldRoots() const;
    // Fits every root canvas to the current screen and runs the layout components.
    void Refresh();

private:
    std::vector<Canvas*> Roots(bool inWorld) const;

    Engine& engine_;
    Engine::HookId hook_;
    std::vector<Canvas*> canvases_;
};

} // namespace engine
