// Any bytes read as a promotion configuration give a list, never a fault, and the list keeps the
// limits the windows rely on.
#include "game/promo/PromoConfig.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const PromoConfig config = PromoConfig::Parse(content);
    if (config.games.size() > PromoConfig::MAX_GAMES || config.fullscreenGame.id != -1)
        std::abort();
    for (std::size_t i = 0; i < config.games.size(); ++i) {
        const PromoGame& game = config.games[i];
        if (game.id != static_cast<int>(i) || game.name.size() > PromoConfig::MAX_NAME_BYTES)
            std::abort();
        for (const std::string* value : {&game.name, &game.spriteUrl, &game.googlePlayUrl, &game.iTunesUrl})
            if (value->find('"') != std::string::npos || value->find('\n') != std::string::npos)
                std::abort();
    }
    return 0;
}
