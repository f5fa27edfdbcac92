#pragma once

#include "engine/core/Ref.h"
#include "game/core/EventManager.h"
#include "game/ui/BaseWindow.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}
class GlimpseItem;

// The memories window: all 36 memories in a scrolling grid under four chapter headings, built
// once at start-up and unlocked live as memories are collected, whether the window is open or not.
class GlimpsesWindow : public BaseWindow {
public:
    static constexpr int ENTRIES_PER_CHAPTER = 9;

    std::vector<engine::Ref<GlimpseItem>> glimpses; // index = memory id
    // Prefabs of one entry and of one chapter heading.
    std::string itemTemplate = "ui/GlimpseItem";
    std::string chapterTemplate = "ui/GlimpseChapter";
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::Text> header;

    void Init() override;
    void ApplyTexts() override;
    void Open() override;

    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "GlimpsesWindow"; }

private:
    std::vector<engine::Ref<engine::Text>> chapterHeadings_; // in chapter order
    void BuildList();
    void HandleMemoryEvent(EventManager::MemoryEventType type, int id);

    bool built_ = false;
};
