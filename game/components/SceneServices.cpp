/*
 * Defines the shared service pointers, which stay null until a subsystem sets them.
 */
#include "game/components/SceneServices.h"

IItemInventory* IItemInventory::current = nullptr;
IHudFeedback* IHudFeedback::current = nullptr;
IGestureState* IGestureState::current = nullptr;
IPlayerInput* IPlayerInput::current = nullptr;
