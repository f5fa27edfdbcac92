#pragma once

// What the application controller needs of the level list.
class ILevelSelect {
public:
    virtual ~ILevelSelect() = default;
    virtual void Init() = 0;
    // Where the list is opened from: during play, and whether it may return to that play.
    virtual void SetOrigin(bool fromGame, bool canGoBack) = 0;
    virtual void Show(int delay, bool autoNext) = 0;
    virtual void Hide(bool instant) = 0;
    // The back key while the list is up.
    virtual void GoBack() = 0;
};
