#pragma once

class BaseComponent;
class Interactable;

// The calls scene components, views and hotspots make on the current level (Level::instance).
// Each does nothing when no level is current.
namespace CurrentLevel {

bool exists();
// Hint tracking after a component event (component null: after a view opened).  Whatever goes
// wrong in there stays there.
void HintEvent(BaseComponent* component);
bool IsPointerOverUIObject();
void OpenView(int viewId);
void EnableHint(BaseComponent* component, bool state);
void ResetIsPopupViewOpened();
void InteractableClicked(Interactable* interactable);
void ShowCutScene(int sceneId);
void PreExit();
void InteractPreExit();
void LevelComplete();

} // namespace CurrentLevel
