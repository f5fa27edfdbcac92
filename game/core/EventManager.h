/*
 * Gives each kind of event its own typed channel and a Fire wrapper. Code that wants to hear an
 * event adds a handler to the public channel; code that reports one calls the wrapper, which
 * returns after the handlers have run. A handler tells events apart by the type value, its first
 * argument.
 */
#pragma once

#include "game/core/EventChannel.h"
#include "game/core/EventPayload.h"

class InventoryItem;
class Level;
class Puzzle;

// The game's publish/subscribe hub: six independent channels, synchronous dispatch in
// subscription order on the calling thread, nested dispatch allowed.
class EventManager {
public:
    // DialogHidden is also a value of LevelEventType; the two travel on different channels, so a
    // handler hears only the one it subscribed to.
    enum class SystemEventType {
        OpenLevelSelect = 0,
        OpenMainMenu = 1,
        BackToGame = 2,
        ChapterLoaded = 3,
        ChapterInited = 4,
        ChapterSwitched = 5,
        StartFlash = 6,
        FlashIn = 7,
        FlashOut = 8,
        BoxTapped = 9,
        DialogHidden = 10,
    };
    enum class InventoryEventType {
        Collect = 0,
        CollectComplete = 1,
        Select = 2,
        Deselect = 3,
        Combine = 4,
        Drop = 5
    };
    enum class LevelEventType {
        OpenView = 0,
        OpenViewComplete = 1,
        CloseView = 2,
        GoBack = 3,
        PlayerArrived = 4,
        DialogHidden = 5
    };
    enum class PuzzleEventType { Complete = 0 };
    enum class MemoryEventType { Collect = 0 };
    enum class GestureEventType { PinchZoomOut = 0, BeginGesture = 1, EndGesture = 2, Moved = 3 };

    static EventChannel<SystemEventType, EventPayload> OnSystemEvent;
    // The item travels as a plain pointer: the channel watches the life of the receiving objects,
    // not of the arguments.
    static EventChannel<InventoryEventType, InventoryItem*> OnInventoryEvent;
    static EventChannel<LevelEventType, Level*, EventPayload> OnLevelEvent;
    static EventChannel<PuzzleEventType, Puzzle*, EventPayload> OnPuzzleEvent;
    static EventChannel<MemoryEventType, int> OnMemoryEvent;
    static EventChannel<GestureEventType, EventPayload> OnGestureEvent;

    // Without data the payload is empty, and a handler that reads it anyway gets false, 0 or null.
    static void FireSystemEvent(SystemEventType type, EventPayload data = {}) {
        OnSystemEvent.Fire(type, data);
    }
    static void FireInventoryEvent(InventoryEventType type, InventoryItem* item) {
        OnInventoryEvent.Fire(type, item);
    }
    // The id is passed on unchecked; Model's handler does the range test.
    static void FireMemoryEvent(MemoryEventType type, int id) { OnMemoryEvent.Fire(type, id); }
    static void FireLevelEvent(LevelEventType type, Level* level, EventPayload data = {}) {
        OnLevelEvent.Fire(type, level, data);
    }
    static void FirePuzzleEvent(PuzzleEventType type, Puzzle* puzzle, EventPayload data = {}) {
        OnPuzzleEvent.Fire(type, puzzle, data);
    }
    static void FireGestureEvent(GestureEventType type, EventPayload data = {}) {
        OnGestureEvent.Fire(type, data);
    }

    // Empties every channel (a fresh run in tests; the game itself never clears them).
    static void ResetForTests();
};
