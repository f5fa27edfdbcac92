#pragma once

#include "game/world/Chapter.h"

// Chapter 1: a later level starts with the levels before it in their completed state.
class Chapter01 : public Chapter {
public:
    void StartLevel(int levelId) override;
    const char* typeName() const override { return "Chapter01"; }
};
