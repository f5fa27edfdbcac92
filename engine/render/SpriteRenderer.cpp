/*
 * Turns a sprite's fields into a draw item and keeps the component in the engine's sprite registry
 * while it is enabled. CollectWorld calls ToDrawItem for each registered sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

bool SpriteRenderer::ToDrawItem(draw::SpriteItem& item) const {
    // Zero alpha hides only blended sprites; an Opaque one is still drawn. On false the item is
    // left untouched, so the caller must drop it.
    if (color.w <= 0 && blend != draw::Blend::Opaque)
        return false;
    item.texture = sprite;
    item.world = transform()->localToWorldMatrix();
    item.colour = color;
    item.size = size;
    item.uvRect = uvRect;
    item.blend = blend;
    item.sortOrder = sortingOrder;
    return true;
}

void SpriteRenderer::OnEnable() {
    Engine::current().Service<RendererRegistry>().sprites.Add(this);
}

void SpriteRenderer::OnDisable() {
    Engine::current().Service<RendererRegistry>().sprites.Remove(this);
}

void SpriteRenderer::Reflect(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("uvRect", uvRect);
    v.Field("blend", blend, {"Opaque", "Alpha", "Additive"});
    v.Field("sortingOrder", sortingOrder);
}

} // namespace engine
