#pragma once
// What every level's headless tests build on: an engine stepped at 60 frames a second, a level
// script on a root object with views at their ids and hotspots, tap targets that report to it,
// and the questions the tests ask of it.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/Touchable.h"
#include "game/components/View.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/interaction/Interactable.h"
#include "tests/game/world/FakeSubsystems.h"

#include <gtest/gtest.h>
#include <string>

template <class L> struct LevelFixture : ::testing::Test {
    engine::Engine engine;
    CallLog log;
    engine::GameObject* root = nullptr;
    L* level = nullptr;

    // The level on its root, with hotspots 0 to lastHotspot.
    void MakeLevel(const std::string& name, int levelId, int lastHotspot) {
        EventManager::ResetForTests();
        fakeLog = &log;
        root = engine::GameObject::Create(name);
        level = root->AddComponent<L>();
        level->id = levelId;
        for (int i = 0; i <= lastHotspot; ++i) {
            engine::GameObject* spot = Child(root, "Hotspot" + std::to_string(i));
            spot->AddComponent<engine::BoxCollider>();
            auto* hotspot = spot->AddComponent<Interactable>();
            hotspot->reactionType = Interactable::ReactionType::View;
            level->interactables.push_back(hotspot);
        }
    }
    void TearDown() override {
        ClearServices();
        fakeLog = nullptr;
        EventManager::ResetForTests();
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform());
    }
    // A view at the next id (views are numbered in the order they are added).
    template <class T> T* AddView(const std::string& name) {
        auto* view = Child(root, name)->AddComponent<T>();
        view->id = static_cast<int>(level->views.size());
        view->level = level;
        level->views.push_back(view);
        return view;
    }
    // A tap target that reports to the level (and to a view, when given).
    Touchable* AddTouchable(const std::string& id, Touchable::TouchableType type,
                            engine::GameObject* alsoTells = nullptr) {
        engine::GameObject* object = Child(root, id);
        object->AddComponent<engine::BoxCollider>();
        auto* target = object->AddComponent<Touchable>();
        target->componentId = id;
        target->touchableType = type;
        target->listeners.push_back(root);
        if (alsoTells)
            target->listeners.push_back(alsoTells);
        return target;
    }
    // The component reports its action, as a tap would end.
    void Act(BaseComponent* component) {
        level->ReceiveComponentEvent(component, BaseComponent::ComponentEventType::Action, std::monostate{});
    }

    Interactable* Hotspot(int id) const { return level->GetInteractable(id); }
    bool Tappable(int id) const {
        const Interactable* hotspot = Hotspot(id);
        return hotspot->collider && hotspot->collider->enabled() &&
               hotspot->gameObject()->activeInHierarchy();
    }
    int CurrentViewId() const { return level->currentView ? level->currentView->id : -1; }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};
