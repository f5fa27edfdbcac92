#pragma once

class BaseComponent;
class Interactable;

// What scene components, views and hotspots need of the level being played.  The level
// implements it; components find it in the service record and skip the call when no level is
// being played.
class ILevel {
public:
    virtual ~ILevel() = default;
    // Hint tracking after a component event (component null: after a view opened).  Whatever goes
    // wrong in there stays there.
    virtual void HintEvent(BaseComponent* component) = 0;
    virtual void OpenView(int viewId, bool instant) = 0;
    virtual void EnableHint(BaseComponent* component, bool state) = 0;
    virtual void ResetIsPopupViewOpened() = 0;
    virtual void InteractableClicked(Interactable* interactable) = 0;
    virtual void ShowCutScene(int sceneId) = 0;
    virtual void PreExit() = 0;
    virtual void InteractPreExit() = 0;
    virtual void LevelComplete() = 0;
};
