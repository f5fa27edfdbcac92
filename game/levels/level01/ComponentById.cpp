/*
 * Linear search through a view's components that skips null entries before reading an id; the
 * returned pointer is borrowed.
 */
#include "game/levels/level01/ComponentById.h"

#include "game/components/BaseComponent.h"
#include "game/components/View.h"

BaseComponent* ComponentById(const View& view, std::string_view componentId) {
    for (const auto& component : view.components)
        if (component && component->componentId == componentId)
            return component.get();
    return nullptr;
}
