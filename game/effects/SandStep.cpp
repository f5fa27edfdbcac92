/*
 * Sets up a footprint each time its object is enabled, fades the print and then switches
 * everything off. OnEnable looks up the current level's flags and colours, applies them and starts
 * the fade; the tween drives SetPrintAlpha and finally calls Hide. Enabling the object again
 * restarts the cycle.
 */
#include "game/effects/SandStep.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/world/Level.h"

#include <optional>

namespace {

// The entry for a level; nothing when the list is shorter (a level added after the scene).
template <class T> std::optional<T> ForLevel(const std::vector<T>& perLevel, int levelId) {
    // Ids count from 1: id 3 reads index 2, and id 0, used when no level exists, gives nothing.
    if (levelId < 1 || levelId > static_cast<int>(perLevel.size()))
        return std::nullopt;
    return perLevel[static_cast<size_t>(levelId - 1)];
}

} // namespace

void SandStep::OnEnable() {
    const Level* level = Level::instance.get();
    const int id = level ? level->id : 0;
    // Without a level or an entry the flag counts as 0, so print and dust stay hidden while the
    // fade still runs.
    const bool showPrint = ForLevel(canSpawnPrints, id).value_or(0) != 0;
    const bool showDust = ForLevel(canSpawnDust, id).value_or(0) != 0;
    if (engine::GameObject* print = footPrint.get()) {
        print->SetActive(showPrint);
        if (auto colour = ForLevel(printLevelColors, id))
            if (auto* renderer = print->GetComponent<engine::MeshRenderer>())
                renderer->material.colour = engine::Vec4(*colour, renderer->material.colour.w);
    }
    if (engine::ParticleSystem* dust = particles.get()) {
        dust->gameObject()->SetActive(showDust);
        if (auto colour = ForLevel(particleLevelColors, id))
            dust->startColor = engine::Vec4(*colour, dust->startColor.w);
        if (showDust)
            dust->Play();
    }
    SetPrintAlpha(startAlpha);
    // A fade left over from an earlier use would otherwise keep lowering the alpha and hide the
    // new step too soon.
    fade_.Kill();
    // Starts from alpha_, just set to startAlpha; with the defaults the step lasts 0.3 + 1.9 = 2.2
    // seconds.
    fade_ = engine::Tween::To<float>(
                this, [this] { return alpha_; }, [this](float a) { SetPrintAlpha(a); }, 0.0f, timeToFade)
                .SetDelay(FADE_DELAY)
                .OnComplete([this] { Hide(); });
}

void SandStep::SetPrintAlpha(float alpha) {
    alpha_ = alpha;
    if (engine::GameObject* print = footPrint.get())
        if (auto* renderer = print->GetComponent<engine::MeshRenderer>())
            renderer->material.colour.w = alpha;
}

void SandStep::Hide() {
    if (engine::GameObject* print = footPrint.get())
        print->SetActive(false);
    if (engine::ParticleSystem* dust = particles.get())
        dust->gameObject()->SetActive(false);
    // Switching off the object itself lets the next activation trigger OnEnable again.
    gameObject()->SetActive(false);
}

void SandStep::Reflect(engine::FieldVisitor& v) {
    v.Field("startAlpha", startAlpha);
    v.Field("timeToFade", timeToFade);
    v.Field("printLevelColors", printLevelColors);
    v.Field("particleLevelColors", particleLevelColors);
    v.Field("canSpawnPrints", canSpawnPrints);
    v.Field("canSpawnDust", canSpawnDust);
    v.Field("footPrint", footPrint);
    v.Field("particles", particles);
}
