#pragma once

// What the application controller needs of the start screen.
class IStartScreen {
public:
    virtual ~IStartScreen() = default;
    virtual void Init() = 0;
    // Takes the start screen away at once.
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};
