#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class RectTransform;

// The UI components on one element's object, found once and kept until the object's component
// list changes, so that walking the UI every frame needs no type lookups.
struct UiParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr; // a Mask or a RectMask2D
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<Graphic*> graphics;
    // The instance ids of the component list the parts were read from (ids are never reused, so a
    // new component at a freed address is still noticed).
    std::vector<uint64_t> readFrom;
};

const UiParts& UiPartsOf(const RectTransform& element);

} // namespace engine
