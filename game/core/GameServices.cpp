#include "game/core/GameServices.h"

GameServices& Services() {
    static GameServices services;
    return services;
}

void ClearServices() {
    Services() = GameServices{};
}
