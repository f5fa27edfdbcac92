#pragma once

#include <cstdint>

namespace engine {

// Navigation areas are small integers carried by every polygon; an area mask has bit `area` set
// for each area a query or an agent may use.  One mesh may hold at most kNavAreasPerMesh
// different areas (links included).
inline constexpr int kNavAreaCount = 32;
inline constexpr int kNavAreasPerMesh = 16;
inline constexpr uint32_t kNavAllAreas = 0xFFFFFFFFu;

inline constexpr bool IsValidNavArea(int area) {
    return area >= 0 && area < kNavAreaCount;
}
inline constexpr uint32_t NavAreaBit(int area) {
    return 1u << area;
}

} // namespace engine
