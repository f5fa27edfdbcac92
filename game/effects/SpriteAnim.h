#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class FieldVisitor;
class GameObject;
class Image;
class MeshRenderer;
class SpriteRenderer;
} // namespace engine

// One named animation: its pictures (asset paths), in order.
struct AnimSpriteSet {
    std::string AnimationName;
    std::vector<std::string> Anim_Sprites;
    void Reflect(engine::FieldVisitor& v);
};

// Flips through the pictures of a sprite sheet animation on a sprite renderer, a mesh's texture
// and a UI image, whichever the target object has.
class SpriteAnim : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> animatedObject;
    std::vector<AnimSpriteSet> AnimationSets;
    int frame = 0;
    int currentAnimation = 0;
    int startFrame = 0;
    int endFrame = -1; // frame count that completes an animation; -1: the first set's length
    float lastTime = 0;
    float speed = 0.07f;
    bool playing = false;
    bool hideOnComplete = false;

    void ShowNextFrame();
    void ShowPreviousFrame();
    void SetAnimation(int id);
    void Play() { playing = true; }
    void Stop(int stopFrame);
    void SetSpeed(float seconds) { speed = seconds; }
    void SetFrame(int id);
    // The picture on show (empty when there is none).
    const std::string& currentPicture() const { return picture_; }

    void Start() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "SpriteAnim"; }

private:
    void Render();
    int FrameCount(int animation) const;

    engine::Ref<engine::SpriteRenderer> spriteTarget_;
    engine::Ref<engine::MeshRenderer> meshTarget_;
    engine::Ref<engine::Image> imageTarget_;
    std::string picture_;
};
