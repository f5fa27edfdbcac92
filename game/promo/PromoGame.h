#pragma once

#include <string>

// One promoted game as the configuration describes it.
struct PromoGame {
    int id = 0; // index in the list; -1 for the featured game
    std::string name;
    std::string sprite;        // texture path of its picture, once loaded
    std::string spriteUrl;     // the picture's file name
    std::string googlePlayUrl; // store page on Android
    std::string iTunesUrl;     // store page elsewhere (read, not used)
};
