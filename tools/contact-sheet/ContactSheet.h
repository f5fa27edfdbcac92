#pragma once

#include <string>
#include <vector>

// One picture made of many: each PNG scaled to a common width, laid out in rows with its label
// under it, for looking at a whole set (a level's views) at a glance.
namespace contact_sheet {

struct Entry {
    std::string picture; // a PNG file
    std::string label;
};

struct Layout {
    int columns = 4;
    int thumbnailWidth = 400;
    int labelPixels = 18; // the label's font size
};

// Writes the sheet to output; false with the reason in *why when a picture or the font cannot be
// read or the sheet cannot be written.
bool Write(const std::vector<Entry>& entries, const std::string& fontFile, const std::string& output,
           std::string* why, const Layout& layout = {});

} // namespace contact_sheet
