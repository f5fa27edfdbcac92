#include "SvgCheck.h"

#include <gtest/gtest.h>

namespace art {
namespace {

TEST(SvgCheck, ReadsTheRootAttributesOfAWellFormedPicture) {
    const auto report = CheckSvg("<?xml version=\"1.0\"?>\n<!-- a dot -->\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox='0 0 8 8'>"
                                 "<g><circle r=\"2\"/></g><text>a &amp; b</text></svg>\n");
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.rootName, "svg");
    EXPECT_EQ(report.rootAttributes.at("viewBox"), "0 0 8 8");
}

TEST(SvgCheck, RejectsMalformedText) {
    const char* const cases[] = {
        "",                              // no root
        "<svg><g></svg>",                // wrong nesting
        "<svg><g/>",                     // root never closed
        "<svg></svg><svg></svg>",        // two roots
        "<svg a=1/>",                    // unquoted value
        "<svg a=\"1\" a=\"2\"/>",        // repeated attribute
        "<svg a=\"1/>",                  // value never closed
        "<svg a=\"<\"/>",                // '<' in a value
        "<svg><!-- open comment </svg>", // comment never closed
        "<svg>&amp</svg>",               // entity never closed
        "<svg>< g/></svg>",              // '<' that starts no tag
        "stray <svg/>",                  // text before the root
        "<svg><g></h></svg>",            // end tag of another element
    };
    for (const char* text : cases)
        EXPECT_NE(CheckSvg(text).error, "") << text;
}

} // namespace
} // namespace art
