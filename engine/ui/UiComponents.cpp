/*
 * Connects the names written in scene files with the classes they create. The rect transform comes
 * from a factory given to the scene loader, the other types from entries in the shared component
 * registry.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiComponents() {
    // RectTransform goes through the loader's transform keys, which is why it has no entry in the
    // list below.
    SceneLoader::RegisterTransformKey("rect", [] { return std::make_unique<RectTransform>(); });
    ComponentRegistry& registry = ComponentRegistry::Global();
    // The string is what scene files refer to, so renaming one breaks the scenes that use it.
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Text>("Text");
    registry.Register<Mask>("Mask");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<Button>("Button");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<ScrollRect>("ScrollRect");
}

} // namespace engine
