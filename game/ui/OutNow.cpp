/*
 * Runs an endless slideshow with just two images in one sliding container. The first OnEnable
 * binds the parts and starts the show if the pictures are loaded; otherwise StartSlideShow has to
 * be called later. On each tick the next picture goes into image2, the container slides, and then
 * image1 takes over that picture while the container jumps back.
 */
#include "game/ui/OutNow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/text/Language.h"
#include "game/ui/IPromoGames.h"
#include "game/ui/PartBinder.h"
#include "game/ui/WindowRequest.h"
#include "game/world/InterfaceLookup.h"

namespace {
// Starting, cancelling and querying the timer all go by this name, and the pending timer itself
// serves as the running flag.
constexpr const char* kShowNextCall = "ShowNext";
constexpr float CAPTION_REFRESH_DELAY = 0.4f;
} // namespace

void OutNow::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("promoButton", promoButton);
    v.Field("container", container);
    v.Field("image1", image1);
    v.Field("image2", image2);
    v.Field("outNow1", outNow1);
    v.Field("outNow2", outNow2);
    v.Field("promo", promo);
}

const IPromoGames* OutNow::Games() const {
    // A set promo object decides alone; the shared service is not tried even if that object yields
    // no games.
    if (promo)
        return FindInterface<IPromoGames>(promo.get());
    return Services().promo.get();
}

void OutNow::OnEnable() {
    // Enabling can happen repeatedly, and without this guard each time would add another tap
    // listener.
    if (firstEnableDone_)
        return;
    firstEnableDone_ = true;
    instance = this;
    BindPartsByName(*this);
    if (!promoButton)
        promoButton = gameObject()->GetComponent<engine::Button>();
    if (auto* button = promoButton.get())
        button->onClick.AddListener([this] { OpenMoreGames(); });
    SetCaptions();
    languageListener_.Listen([this] { SetCaptions(); });
    // The language's font may arrive a moment later; the captions follow it.
    Invoke("Captions", CAPTION_REFRESH_DELAY, [this] { SetCaptions(); });
    const IPromoGames* games = Games();
    if (games && games->imagesLoaded() && !slideShowRunning())
        StartSlideShow();
}

void OutNow::SetCaptions() {
    const std::string caption = engine::ToUpperUtf8(Language::GetText("ads"));
    for (auto* text : {outNow1.get(), outNow2.get()})
        if (text)
            text->text = caption;
}

bool OutNow::slideShowRunning() const {
    return IsInvoking(kShowNextCall);
}

void OutNow::StartSlideShow() {
    const IPromoGames* games = Games();
    if (!games || games->gameCount() <= 0) {
        engine::Log::Info("OutNow: no promoted games, no slideshow");
        return;
    }
    currentIndex = 0;
    if (auto* image = image1.get())
        image->texture = games->GamePicture(0);
    // Dropping an earlier timer makes a second call restart the show instead of running two
    // timers. The first change comes a full interval later, as picture 0 is already up.
    CancelInvoke(kShowNextCall);
    InvokeRepeating(kShowNextCall, SCROLL_INTERVAL, SCROLL_INTERVAL, [this] { ShowNext(); });
}

void OutNow::ShowNext() {
    const IPromoGames* games = Games();
    if (!games || games->gameCount() <= 0)
        return;
    // With three games the index runs 0, 1, 2, 0. The count check above also keeps this from
    // dividing by zero.
    currentIndex = (currentIndex + 1) % games->gameCount();
    if (auto* image = image2.get())
        image->texture = games->GamePicture(currentIndex);
    auto* box = container.get();
    if (!box)
        return;
    engine::Tween::KillTweensOf(box->transform(), true);
    engine::Tween::MoveLocalX(box->transform(), END_POSITION, SCROLL_SPEED)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([this] {
            // The jump back and the texture copy belong in the same callback, so the swap goes
            // unnoticed. All three coordinates are reset, so the container must rest at its
            // parent's origin.
            if (auto* c = container.get())
                c->transform()->SetLocalPosition(engine::Vec3(0));
            if (image1 && image2)
                image1->texture = image2->texture;
        });
}

void OutNow::OpenMoreGames() {
    RequestWindow(IWindowManager::WindowType::MORE, false);
}
