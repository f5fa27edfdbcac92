#pragma once

#include <optional>
#include <string>

// One memory's presentation, built on demand from the settings and the language.
struct GlimpseData {
    int id = 0;
    std::string text;       // the memory's line of text
    std::string background; // the large coloured background picture
    std::string item;       // the memory's own picture

    // True for the ids 0 to 35; any other id is written to the log (naming the caller) and
    // refused, since memory ids come from scene text and index fixed-size tables.
    static bool IsValidId(int id, const char* caller);
};

// The colour index of a memory in the settings' tables; nothing for an unknown id or colour.
std::optional<size_t> GlimpseColourIndex(int id);

// The presentation of memory id; nothing (and a log line) for an id outside 0 to 35.
std::optional<GlimpseData> GetGlimpseData(int id);

// The small coloured background the HUD's flying icon uses for memory id; empty when unknown.
std::string GlimpseSmallBackground(int id);
