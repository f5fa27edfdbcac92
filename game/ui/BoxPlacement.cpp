/*
 * Finds a place for a box by scoring candidate centres, and measures scene objects as screen
 * rectangles. PlaceBox first moves the preferred centre inside the area and takes it if nothing is
 * covered there; otherwise it scans a grid for the least covered area, with distance deciding near
 * ties. ScreenRectOf projects the bounds of the active meshes and falls back to the object's own
 * position.
 */
#include "game/ui/BoxPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <functional>

namespace {

// Overlaps are summed per rectangle, so a patch shared by two of them counts twice: covering the
// same 10 by 10 of both scores 200.
float CoveredArea(const engine::Rect& box, const std::vector<engine::Rect>& keepInSight) {
    float covered = 0;
    for (const engine::Rect& r : keepInSight) {
        const engine::Rect overlap = box.Intersect(r);
        covered += overlap.width * overlap.height;
    }
    return covered;
}

engine::Rect BoxAt(engine::Vec2 centre, engine::Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// An inactive object ends the walk for its whole subtree.
void ForEachMesh(const engine::Transform& t, const std::function<void(const engine::MeshRenderer&)>& visit) {
    if (!t.gameObject()->activeInHierarchy())
        return;
    if (const auto* mesh = t.gameObject()->GetComponent<engine::MeshRenderer>())
        visit(*mesh);
    for (int i = 0; i < t.childCount(); ++i)
        ForEachMesh(*t.GetChild(i), visit);
}

} // namespace

engine::Vec2 PlaceBox(const engine::Rect& area, engine::Vec2 boxSize, engine::Vec2 preferredCentre,
                      const std::vector<engine::Rect>& keepInSight) {
    const engine::Vec2 lowest = area.min() + boxSize * 0.5f;
    // A box larger than the area would put the upper limit below the lower one. With an area from
    // 0 to 100 and a box 140 wide, lowest is 70 and the other side 30; it is raised to 70, so the
    // clamp keeps a valid range.
    const engine::Vec2 highest = glm::max(lowest, area.max() - boxSize * 0.5f);
    const engine::Vec2 preferred = glm::clamp(preferredCentre, lowest, highest);
    float bestCovered = CoveredArea(BoxAt(preferred, boxSize), keepInSight);
    if (bestCovered <= 0)
        return preferred;
    // A sideways step costs more than an upward or downward one: boxes belong to their rows.
    auto distance = [&](engine::Vec2 p) {
        // A move of 40 up costs 40 and one of 30 sideways costs 45, so the upward one wins.
        return std::abs(p.y - preferred.y) + 1.5f * std::abs(p.x - preferred.x);
    };
    constexpr int kRows = 40;
    constexpr int kColumns = 16;
    engine::Vec2 best = preferred;
    // Tries 18 columns of 41 rows. If the centre may range from 100 to 500 vertically, the rows
    // lie 10 apart.
    for (int column = -1; column <= kColumns; ++column) {
        // Column -1 keeps the preferred x.
        const float x = column < 0
                            ? preferred.x
                            : lowest.x + (highest.x - lowest.x) * static_cast<float>(column) / kColumns;
        for (int row = 0; row <= kRows; ++row) {
            const engine::Vec2 p(x, lowest.y + (highest.y - lowest.y) * static_cast<float>(row) / kRows);
            const float covered = CoveredArea(BoxAt(p, boxSize), keepInSight);
            // Coverages within half a unit count as equal. Against a best of 120, 119.4 wins
            // outright, while 119.8 wins only if it is nearer the preferred centre.
            const bool lessCovered = covered < bestCovered - 0.5f;
            const bool asCoveredButNearer =
                std::abs(covered - bestCovered) <= 0.5f && distance(p) < distance(best);
            if (lessCovered || asCoveredButNearer) {
                best = p;
                bestCovered = covered;
            }
        }
    }
    return best;
}

bool ScreenRectOf(const engine::GameObject& object, engine::Rect& out) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return false;
    // Inverted limits let the first projected point set both corners.
    engine::Vec2 lo(INFINITY), hi(-INFINITY);
    bool any = false;
    auto add = [&](const engine::Vec3& world) {
        // Points at or behind the camera plane have no usable screen position, so an object partly
        // behind the camera is measured by its remaining corners.
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        if (p.z <= 0)
            return;
        lo = glm::min(lo, engine::Vec2(p));
        hi = glm::max(hi, engine::Vec2(p));
        any = true;
    };
    // Bits 1, 2 and 4 of corner choose max or min for x, y and z: corner 5 takes max x, min y and
    // max z.
    ForEachMesh(*object.transform(), [&](const engine::MeshRenderer& mesh) {
        const engine::Bounds b = mesh.worldBounds();
        for (int corner = 0; corner < 8; ++corner)
            add({corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                 corner & 4 ? b.max.z : b.min.z});
    });
    // Also reached when there are meshes but all their corners were skipped. If the object's own
    // position is skipped too, out stays untouched.
    if (!any) {
        add(object.transform()->position());
        if (!any)
            return false;
        // An empty anchor: room for the thing it marks.
        const float room = 0.06f * static_cast<float>(engine::Screen::height());
        // On a screen 1000 high the margin is 60 each way, giving a square of 120 around the
        // point.
        lo -= engine::Vec2(room);
        hi += engine::Vec2(room);
    }
    out = engine::Rect::FromMinMax(lo, hi);
    return true;
}
