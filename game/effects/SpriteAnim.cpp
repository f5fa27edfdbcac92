/*
 * Steps a frame index through sets of pictures and puts the chosen one on the renderers found on
 * the target object. Update advances it on a timer while playing; the other calls move the index
 * directly, and they all end in Render, which brings it into range. Start has to run first for a
 * picture to reach the screen, as it looks up the renderers.
 */
#include "game/effects/SpriteAnim.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

void AnimSpriteSet::Reflect(engine::FieldVisitor& v) {
    v.Field("AnimationName", AnimationName);
    v.Field("Anim_Sprites", Anim_Sprites);
}

// An id out of range counts as an empty set, which lets Render and the stepping code skip a check
// of their own.
int SpriteAnim::FrameCount(int animation) const {
    if (animation < 0 || animation >= static_cast<int>(AnimationSets.size()))
        return 0;
    return static_cast<int>(AnimationSets[static_cast<size_t>(animation)].Anim_Sprites.size());
}

void SpriteAnim::Start() {
    frame = startFrame;
    if (endFrame == -1)
        endFrame = FrameCount(0);
    engine::GameObject* target = animatedObject ? animatedObject.get() : gameObject();
    spriteTarget_ = target->GetComponent<engine::SpriteRenderer>();
    meshTarget_ = target->GetComponent<engine::MeshRenderer>();
    imageTarget_ = target->GetComponent<engine::Image>();
}

void SpriteAnim::Update() {
    if (!playing)
        return;
    const float now = static_cast<float>(engine::Time::time());
    if (now - lastTime > speed) {
        // Taking the current time, not adding speed, means a long stall costs one step instead of
        // a burst of them.
        lastTime = now;
        ShowNextFrame();
    }
}

void SpriteAnim::ShowNextFrame() {
    ++frame;
    // An empty range (the start at or past the end) completes on every step and holds its start
    // picture, instead of running on through the set from its first picture.
    if (frame >= endFrame || startFrame >= endFrame) {
        frame = startFrame;
        if (hideOnComplete)
            engine::Destroy(gameObject());
    }
    Render();
}

// Ignores startFrame and endFrame and wraps over the whole set: with 4 pictures, 0 goes to 3. The
// max keeps an empty set at 0 instead of -1.
void SpriteAnim::ShowPreviousFrame() {
    if (--frame < 0)
        frame = std::max(0, FrameCount(currentAnimation) - 1);
    Render();
}

void SpriteAnim::SetAnimation(int id) {
    if (id < 0 || id >= static_cast<int>(AnimationSets.size())) {
        engine::Log::Warning("SpriteAnim on " + gameObject()->name() + ": no animation " +
                             std::to_string(id));
        return;
    }
    currentAnimation = id;
    // Replaces the configured endFrame. The frame itself is kept, and Render resets it to 0 if the
    // new set is too short.
    endFrame = FrameCount(id);
    Render();
}

// Passing -1 keeps the current frame.
void SpriteAnim::Stop(int stopFrame) {
    if (stopFrame != -1)
        frame = stopFrame;
    playing = false;
    Render();
}

void SpriteAnim::SetFrame(int id) {
    frame = id;
    Render();
}

void SpriteAnim::Render() {
    const int count = FrameCount(currentAnimation);
    if (frame < 0 || frame >= count)
        frame = 0;
    // With no pictures, the last one shown stays in place.
    if (count == 0)
        return;
    picture_ = AnimationSets[static_cast<size_t>(currentAnimation)].Anim_Sprites[static_cast<size_t>(frame)];
    if (engine::SpriteRenderer* sprite = spriteTarget_.get())
        sprite->sprite = picture_;
    if (engine::MeshRenderer* mesh = meshTarget_.get())
        mesh->material.texture = picture_;
    if (engine::Image* image = imageTarget_.get()) {
        image->SetSprite(picture_);
        image->SetNativeSize();
    }
}

void SpriteAnim::Reflect(engine::FieldVisitor& v) {
    v.Field("animatedObject", animatedObject);
    v.List("AnimationSets", AnimationSets);
    v.Field("currentAnimation", currentAnimation);
    v.Field("startFrame", startFrame);
    v.Field("endFrame", endFrame);
    v.Field("speed", speed);
    v.Field("playing", playing);
    v.Field("hideOnComplete", hideOnComplete);
}
