#pragma once

#include <map>
#include <string>

namespace art {

// What a light read of an SVG source finds: whether it is well-formed XML and the root's attributes.
struct SvgReport {
    std::string error; // empty when the text is well-formed
    std::string rootName;
    std::map<std::string, std::string> rootAttributes;
};

// Checks the XML structure the renderer depends on: one root element, balanced and properly nested
// tags, quoted and unique attributes, comments, declarations and entity references that are closed.
SvgReport CheckSvg(const std::string& text);

} // namespace art
