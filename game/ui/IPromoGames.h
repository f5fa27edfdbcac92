#pragma once

#include <string>

// The promoted games as the start screen's out-now box sees them; the promotion loader
// implements it on its scene object.
class IPromoGames {
public:
    virtual ~IPromoGames() = default;
    // Every requested picture has arrived.
    virtual bool imagesLoaded() const = 0;
    virtual int gameCount() const = 0;
    // The picture of the game at index (0 to gameCount() - 1), as a texture path.
    virtual std::string GamePicture(int index) const = 0;
};
