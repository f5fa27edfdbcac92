#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::testing {

// A fresh engine with a 1920×1080 screen and helpers to build UI trees.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Screen::SetSize(1920, 1080); }
    ~UiFixture() override { Screen::SetSize(1920, 1080); }

    // A canvas that scales by width from 1920×1080 (so at the default screen one unit is one pixel).
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0, Vec2 reference = {1920, 1080},
                       float match = 0) {
        GameObject* go = GameObject::Create(name, nullptr, std::make_unique<RectTransform>());
        auto* canvas = go->AddComponent<Canvas>();
        canvas->referenceResolution = reference;
        canvas->matchWidthOrHeight = match;
        canvas->sortOrder = sortOrder;
        Refresh();
        return canvas;
    }

    static RectTransform* Rt(Component* c) { return static_cast<RectTransform*>(c->transform()); }
    static RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

    // An element anchored and sized as given (anchors both at anchor, pivot in the middle).
    static GameObject* MakeElement(const std::string& name, Transform* parent, Vec2 anchoredPosition,
                                   Vec2 size, Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
        RectTransform* r = Rt(go);
        r->SetAnchors(anchor, anchor);
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchoredPosition);
        return go;
    }
    // The same with an image on it.
    static Image* MakeImage(const std::string& name, Transform* parent, Vec2 anchoredPosition, Vec2 size) {
        return MakeElement(name, parent, anchoredPosition, size)->AddComponent<Image>();
    }

    void Refresh() { engine.Service<CanvasRegistry>().Refresh(); }
    void Step() { engine.Step(1 / 60.f); }

    Engine engine;
};

inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

} // namespace engine::testing
