#pragma once

// The cross-promotion loader as the start-up sequence sees it.
class IPromoLoader {
public:
    virtual ~IPromoLoader() = default;
    virtual void Init() = 0;
};
