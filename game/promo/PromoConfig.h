#pragma once

#include "game/promo/PromoGame.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The promotion configuration: one `field_index: "value"` or `field_fullscreen: "value"` per line.
// Lines that do not fit (no colon, no quoted value, unknown field, an index that is not a number or
// skips ahead of the list, a game beyond maxGames) are passed over; the rest are still read.
struct PromoConfig {
    static constexpr std::size_t MAX_GAMES = 32;
    static constexpr std::size_t MAX_NAME_BYTES = 64;

    std::vector<PromoGame> games;
    PromoGame fullscreenGame{.id = -1};

    static PromoConfig Parse(std::string_view text, std::size_t maxGames = MAX_GAMES);
};
