/*
 * Forwards both calls to the static Hints store and keeps no state.
 */
#include "game/hints/HintsService.h"

#include "game/hints/Hints.h"

void HintsService::UpdateHintsList() {
    Hints::UpdateHintsList();
}

void HintsService::ShowFreeHint() {
    Hints::ShowFreeHint();
}
