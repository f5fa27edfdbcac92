#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine::gfx {

// The parts of a picture that are not fully transparent, as texture-coordinate rectangles x0, y0,
// x1, y1 on a coarse grid, the neighbouring cells of a row joined.  Empty when less than a quarter
// of the picture is clear, which is not worth the extra quads.  A screen-filling vignette or frame
// drawn as its parts blends only the pixels it darkens, not the whole screen.
std::vector<glm::vec4> VisibleParts(const unsigned char* rgba, glm::ivec2 size);

} // namespace engine::gfx
