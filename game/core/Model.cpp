/*
 * Keeps the player's progress in static fields for the whole run. Init fills them from the loaded
 * save and subscribes to memory events, so the save must be loaded first. A memory event saves by
 * itself, while LevelComplete only reports whether there is something new and leaves saving to its
 * caller.
 */
#include "game/core/Model.h"

#include "engine/core/Log.h"
#include "game/core/SaveLoad.h"

#include <algorithm>
#include <numeric>

bool Model::adClicked = false;
int Model::lastCompleteLevel = 0;
int Model::currentLevel = 0;
int Model::totalMemoriesCollected = 0;
std::array<int, Model::maxMemories> Model::memories{};
bool Model::firstRun = true;

void Model::Reset() {
    adClicked = false;
    lastCompleteLevel = 0;
    currentLevel = 0;
    totalMemoriesCollected = 0;
    memories.fill(0);
    firstRun = true;
    // After a reset, memory events go unheard until Init subscribes again.
    EventManager::OnMemoryEvent.Remove(&Model::HandleMemoryEvent);
}

void Model::Init() {
    memories.fill(0);
    if (const auto& data = SaveLoad::data) {
        firstRun = data->firstRun;
        lastCompleteLevel = data->lastCompleteLevel;
        memories = data->memories; // the reader has already brought it to 36 entries
    }
    // The next level to play: 5 after 4 completed levels, and still the last level once that is
    // completed.
    currentLevel = std::min(lastCompleteLevel + 1, NUMBER_OF_LEVELS);
    // One subscription however often Init runs.
    EventManager::OnMemoryEvent.Remove(&Model::HandleMemoryEvent);
    EventManager::OnMemoryEvent.Add(&Model::HandleMemoryEvent);
    RecountMemories();
}

void Model::RecountMemories() {
    // Entries are 1 for found and 0 for not, so the sum is the number found.
    totalMemoriesCollected = std::accumulate(memories.begin(), memories.end(), 0);
}

bool Model::LevelComplete(int level) {
    RecountMemories();
    if (lastCompleteLevel >= level)
        return false;
    lastCompleteLevel = level;
    return true;
}

int Model::GetLevelMemoryCount(int levelId) {
    // Each level owns a block of consecutive ids, level 1 starting at 0. The last level has none
    // and counts 0.
    if (levelId < 1 || levelId >= NUMBER_OF_LEVELS)
        return 0;
    int sum = 0;
    for (int i = memoriesPerLevel * (levelId - 1); i < memoriesPerLevel * levelId; ++i)
        sum += memories[static_cast<size_t>(i)];
    return sum;
}

void Model::HandleMemoryEvent(EventManager::MemoryEventType type, int id) {
    if (type == EventManager::MemoryEventType::Collect) {
        if (id < 0 || id >= maxMemories) {
            engine::Log::Warning("memory id " + std::to_string(id) + " is outside 0-35: ignored");
            // Leaves before the save, as nothing has changed.
            return;
        }
        memories[static_cast<size_t>(id)] = 1;
    }
    SaveLoad::Save();
}
