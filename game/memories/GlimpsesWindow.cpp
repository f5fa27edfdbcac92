/*
 * Builds a grid of memory entries under chapter headings and keeps it up to date from memory
 * events. Init creates the list once, unlocks what Model already records as collected, and then
 * subscribes, so later Collect events only need to unlock single entries. The list position of an
 * entry is its memory id, which both the build and the event handler rely on.
 */
#include "game/memories/GlimpsesWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/Model.h"
#include "game/memories/GlimpseData.h"
#include "game/memories/GlimpseItem.h"
#include "game/text/Language.h"
#include "game/ui/ReportUiEvent.h"

#include <stdexcept>

namespace {

// A prefab that cannot be created is logged and yields null, so one failure does not stop the rest
// of the list from being built.
engine::GameObject* Create(const std::string& prefab, engine::GameObject* parent) {
    try {
        return engine::SceneLoader::Instantiate(prefab, parent ? parent->transform() : nullptr);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("memories window: ") + error.what());
        return nullptr;
    }
}

} // namespace

void GlimpsesWindow::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("itemTemplate", itemTemplate);
    v.Field("chapterTemplate", chapterTemplate);
    v.Field("grid", grid);
    v.Field("header", header);
}

void GlimpsesWindow::Init() {
    BaseWindow::Init();
    // The scroll view of the prefab scrolls the grid inside its own viewport.
    if (auto* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true); scroll && grid) {
        // Links already set in the prefab are kept; only missing ones are filled in, with the grid
        // as content and its parent as viewport.
        if (!scroll->content)
            scroll->content = engine::RectTransform::From(grid->transform());
        if (!scroll->viewport)
            scroll->viewport = engine::RectTransform::From(grid->transform()->parent());
    }
    BuildList();
    ApplyTexts();
    // Memories are collected while the window is closed, so it listens for as long as it exists.
    EventManager::OnMemoryEvent.Remove(this, &GlimpsesWindow::HandleMemoryEvent);
    EventManager::OnMemoryEvent.Add(this, &GlimpsesWindow::HandleMemoryEvent);
}

void GlimpsesWindow::OnDestroy() {
    // The subscription outlasts closing the window, so it has to end here, before the event could
    // call a destroyed object.
    EventManager::OnMemoryEvent.Remove(this, &GlimpsesWindow::HandleMemoryEvent);
}

void GlimpsesWindow::OnEnable() {
    ReportUiEvent("GlimpseBox");
}

void GlimpsesWindow::ApplyTexts() {
    if (auto* text = header.get())
        text->text = engine::ToUpperUtf8(Language::GetText("memoriesHeader"));
    // Text keys count from 1 while the list counts from 0: index 0 reads "chapter01" and index 3
    // reads "chapter04".
    for (size_t chapter = 0; chapter < chapterHeadings_.size(); ++chapter)
        if (engine::Text* text = chapterHeadings_[chapter].get())
            text->text = engine::ToUpperUtf8(Language::GetText("chapter0" + std::to_string(chapter + 1)));
    for (const auto& item : glimpses)
        if (GlimpseItem* glimpse = item.get())
            glimpse->ApplyTexts();
}

void GlimpsesWindow::BuildList() {
    if (built_)
        return;
    built_ = true;
    glimpses.clear();
    for (int id = 0; id < Model::maxMemories; ++id) {
        // A heading goes in before the first entry of each chapter. With 9 entries per chapter and
        // 36 memories that is before ids 0, 9, 18 and 27.
        if (id % ENTRIES_PER_CHAPTER == 0)
            if (engine::GameObject* heading = Create(chapterTemplate, grid.get()))
                chapterHeadings_.emplace_back(heading->GetComponentInChildren<engine::Text>(true));
        engine::GameObject* entry = Create(itemTemplate, grid.get());
        GlimpseItem* item = entry ? entry->GetComponent<GlimpseItem>() : nullptr;
        // A failed entry is stored as an empty Ref, because leaving it out would shift every later
        // entry away from its memory id.
        glimpses.emplace_back(item);
        if (!item)
            continue;
        // Init binds the parts that SetData fills, and Unlock reads the background and text that
        // SetData stored, so this order matters.
        item->Init();
        if (const auto data = GetGlimpseData(id))
            item->SetData(*data);
        if (Model::memories[static_cast<size_t>(id)] == 1)
            item->Unlock();
    }
}

void GlimpsesWindow::HandleMemoryEvent(EventManager::MemoryEventType type, int id) {
    if (type != EventManager::MemoryEventType::Collect || !GlimpseData::IsValidId(id, "GlimpsesWindow"))
        return;
    // The id is valid as a memory, but the list may be shorter or hold an empty Ref at that place,
    // so both are checked.
    if (static_cast<size_t>(id) < glimpses.size())
        if (auto* item = glimpses[static_cast<size_t>(id)].get())
            item->Unlock();
}

void GlimpsesWindow::Open() {
    BaseWindow::Open();
    if (auto* content = grid.get()) {
        // Sets only the height back to 0, so the list opens from the same scroll position each
        // time.
        const engine::Vec3 p = content->transform()->localPosition();
        content->transform()->SetLocalPosition({p.x, 0, p.z});
    }
}
