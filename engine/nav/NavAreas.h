#pragma once

#include <cstdint>

namespace engine {

// Navigation areas are small integers carried by every polygon; an area mask has bit `area` set
// for each area a query or an agent may use.
inline constexpr int kNavAreaCount = 16;
inline constexpr uint32_t kNavAllAreas = 0xFFFFFFFFu;

inline constexpr bool IsValidNavArea(int area) {
    return area >= 0 && area < kNavAreaCount;
}
inline constexpr uint32_t NavAreaBit(int area) {
    return 1u << area;
}

} // namespace engine
