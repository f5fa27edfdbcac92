/*
 * Defines the six static channels of the event hub, which start without handlers, and a reset that
 * empties them.
 */
#include "game/core/EventManager.h"

EventChannel<EventManager::SystemEventType, EventPayload> EventManager::OnSystemEvent;
EventChannel<EventManager::InventoryEventType, InventoryItem*> EventManager::OnInventoryEvent;
EventChannel<EventManager::LevelEventType, Level*, EventPayload> EventManager::OnLevelEvent;
EventChannel<EventManager::PuzzleEventType, Puzzle*, EventPayload> EventManager::OnPuzzleEvent;
EventChannel<EventManager::MemoryEventType, int> EventManager::OnMemoryEvent;
EventChannel<EventManager::GestureEventType, EventPayload> EventManager::OnGestureEvent;

void EventManager::ResetForTests() {
    // Assigning a new channel drops the handler list; a dispatch already running holds its own
    // snapshot and finishes on it.
    OnSystemEvent = {};
    OnInventoryEvent = {};
    OnLevelEvent = {};
    OnPuzzleEvent = {};
    OnMemoryEvent = {};
    OnGestureEvent = {};
}
