// Any bytes given to the save reader end in a record or in "no save", never in a fault.
#include "game/core/SaveLoad.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto record = SaveLoad::Decode(std::span(data, size));
    if (record) {
        // What was accepted is in range and survives a rewrite unchanged.
        if (record->lastCompleteLevel < 0 || record->lastCompleteLevel > GameData::kLevelCount ||
            record->hints < GameData::kNoHints || record->hints > SaveLoad::kMaxHints)
            std::abort();
        for (auto memory : record->memories) {
            if (memory != 0 && memory != 1)
                std::abort();
        }
        if (SaveLoad::Decode(SaveLoad::Encode(*record)) != record)
            std::abort();
    }
    return 0;
}
