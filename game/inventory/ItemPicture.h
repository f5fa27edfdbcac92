#pragma once

#include "engine/core/Math.h"

#include <string>

// Where an item's picture lives and how big it is: "Chapter" + chapter + "/" + two-digit level +
// "/" + item id among the assets.  A missing picture gives a question-mark placeholder of the
// same size, so the item stays visible and usable, and one log line.
struct ItemPicture {
    static constexpr const char* PLACEHOLDER = "UI/ButtonHelp";
    static constexpr float PLACEHOLDER_SIZE = 256;

    std::string sprite;
    engine::Vec2 size{PLACEHOLDER_SIZE, PLACEHOLDER_SIZE};
    bool found = false;

    static std::string PathFor(int chapter, int level, const std::string& itemId);
    static ItemPicture Find(int chapter, int level, const std::string& itemId);
};
