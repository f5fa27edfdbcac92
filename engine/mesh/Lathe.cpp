/*
 * Sweeps a profile strip around the Y axis into a grid of vertices, one row per profile point, and
 * joins neighbouring rows with quads.
 */
#include "engine/mesh/Lathe.h"

#include <glm/gtc/constants.hpp>

namespace engine {

void AddLathe(MeshBuilder& builder, const std::vector<ProfilePoint>& strip, int segments) {
    const int rows = static_cast<int>(strip.size());
    std::vector<std::uint32_t> ids;
    ids.reserve(static_cast<std::size_t>(rows * (segments + 1)));
    for (int row = 0; row < rows; ++row) {
        const ProfilePoint& p = strip[static_cast<std::size_t>(row)];
        // The seam column is stored twice, at u = 0 and u = 1, so the texture does not run
        // backwards across the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float angle = u * glm::two_pi<float>();
            const float c = std::cos(angle);
            const float sn = std::sin(angle);
            ids.push_back(builder.AddVertex({p.radius * c, p.y, p.radius * sn},
                                            {p.normal.x * c, p.normal.y, p.normal.x * sn},
                                            {u, static_cast<float>(row) / static_cast<float>(rows - 1)}));
        }
    }
    const int stride = segments + 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int s = 0; s < segments; ++s) {
            // With 8 segments the stride is 9, so row 1, column 2 is entry 11.
            const auto at = [&](int r, int c) { return ids[static_cast<std::size_t>(r * stride + c)]; };
            // Where a row has radius 0, one triangle of each quad collapses and AddTriangle drops
            // it.
            builder.AddQuad(at(row, s), at(row, s + 1), at(row + 1, s + 1), at(row + 1, s));
        }
    }
}

} // namespace engine
