/*
 * Runs the display over a level: its buttons, message and tutorial boxes, hint arrow, intro text
 * and the collecting of memories. Init wires the buttons and registers `feedback_`, through which
 * other code reaches the display by way of Services. A collected memory passes from CollectMemory
 * to an icon flight, an event and the glimpse box; CompleteCollection later flies a picture to the
 * row, where it is counted. LateUpdate keeps placing the visible boxes around the display parts,
 * the speaker and the hint target. Init must come first, since it binds the parts and records the
 * help button's scale.
 */
#include "game/ui/LevelUI.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sounds.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/core/Model.h"
#include "game/core/ScaleManager.h"
#include "game/memories/GlimpseBox.h"
#include "game/memories/GlimpseData.h"
#include "game/memories/LevelGlimpses.h"
#include "game/text/TextBox.h"
#include "game/ui/BoxPlacement.h"
#include "game/ui/GraphicFade.h"
#include "game/ui/HudHintParts.h"
#include "game/ui/ISkippableIntro.h"
#include "game/ui/IntroScreen.h"
#include "game/ui/PartBinder.h"
#include "game/ui/PartLookup.h"
#include "game/ui/ReportUiEvent.h"
#include "game/ui/WindowRequest.h"
#include "game/world/InterfaceLookup.h"
#include "game/world/Level.h"

#include <charconv>
#include <stdexcept>

namespace {

constexpr float ICON_START_SCALE = 0.2f;
// The icon of a collected memory starts to fade after 0.25 seconds and is gone at 0.45, while the
// glimpse box is asked to open at 0.3, so the two overlap.
constexpr float ICON_FADE_DELAY = 0.25f;
constexpr float ICON_FADE_TIME = 0.2f;
constexpr float BOX_DELAY = 0.3f;
// The picture's flight to the row starts after 0.4 seconds and lands at 0.7, shrunk to a fifth.
constexpr float FLIGHT_DELAY = 0.4f;
constexpr float FLIGHT_TIME = 0.3f;
constexpr float FLIGHT_END_SCALE = 0.2f;
constexpr float HELP_BUTTON_TIME = 0.4f;

// A memory id written in decimal, the whole text; nothing otherwise.
std::optional<int> ParseMemoryId(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, id);
    // "12" gives 12. "12a" stops before the end and is refused, as are a leading space, a plus
    // sign and a number too large for int. "-3" does parse, so whether an id exists is left to
    // GetGlimpseData.
    if (error != std::errc() || rest != end || text.empty())
        return std::nullopt;
    return id;
}

} // namespace

void LevelUI::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("backButton", backButton);
    v.Field("helpButton", helpButton);
    v.Field("optionsButton", optionsButton);
    v.Field("inventory", inventory);
    v.Field("memoryTemplate", memoryTemplate);
    v.Field("edge", edge);
    v.Field("edgeImage", edgeImage);
    v.Field("edgeSprites", edgeSprites);
    v.Field("textBox", textBox);
    v.Field("tutorialBox", tutorialBox);
    v.Field("glimpseBox", glimpseBox);
    v.Field("levelGlimpses", levelGlimpses);
    v.Field("introScreen", introScreen);
    v.Field("hintArrow", hintArrow);
    v.Field("helpAttention", helpAttention);
    v.Field("hints", hints);
    v.Field("skipButton", skipButton);
    v.Field("introSkipArea", introSkipArea);
    v.Field("buttonStartScale", buttonStartScale);
}

void LevelUI::Init() {
    instance = this;
    // Passes `this` as the owner along with the feedback object, which is a member and lives as
    // long as this component.
    Services().hudFeedback.Set(&feedback_, this);
    BindPartsByName(*this);
    FillFromPart(edgeImage, edge);
    for (auto* box : {ObjectOf(textBox), ObjectOf(tutorialBox)})
        if (box)
            box->transform()->SetLocalScale(engine::Vec3(ScaleManager::uiScale));

    // An object that is unset or has no button is skipped, so a scene may leave out any of these
    // parts. The event is reported before the action runs.
    auto bind = [](engine::GameObject* object, const char* bridgeName, std::function<void()> then) {
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([bridgeName, then = std::move(then)] {
                ReportUiEvent(bridgeName);
                then();
            });
    };
    bind(helpButton.get(), "ShowHelp", [this] { ShowHelp(); });
    bind(optionsButton.get(), "OptionsClicked", [this] { OptionsClicked(); });
    bind(ObjectOf(skipButton), "SkipIntro", [this] { SkipIntro(); });
    bind(ObjectOf(introSkipArea), "SkipAreaTapped", [this] { SkipAreaTapped(); });
    // Not wired through `bind`, so a tap here reports no event of its own.
    if (auto* button = backButton ? backButton->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([this] { BackButtonClicked(); });

    if (auto* box = textBox.get()) {
        box->Init();
        // A character's line stays until the player taps it away.
        if (auto* button = box->tapper ? box->tapper->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([this] { HideMessage(); });
    }
    if (auto* row = levelGlimpses.get())
        row->Init();
    if (auto* intro = introScreen.get()) {
        intro->Init();
        // The intro screen is initialised first and then switched off; ShowIntro switches it on
        // again.
        HideIntro();
    }
    if (auto* box = glimpseBox.get()) {
        box->Init();
        box->gameObject()->SetActive(false);
    }
    // Boxes show only with something to say: a level without a tutorial never opens its box.
    if (auto* box = tutorialBox.get())
        box->Init();
    SetActive(ObjectOf(textBox), false);
    SetActive(ObjectOf(tutorialBox), false);
    ShowSkipButton(false);
    EnableIntroSkipArea(false);
    // Recorded before HideHelpButton can shrink the button to zero, as ShowHelpButton grows it
    // back to this value. Only x is read, so the button is taken to be scaled evenly.
    if (auto* help = helpButton.get())
        buttonStartScale = help->transform()->localScale().x;
}

void LevelUI::ComponentFeedback::CollectMemory(int memoryId, const engine::Vec3& startPosition) {
    // The start position is converted into the flight layer's space because the icon becomes a
    // child of that layer and is placed by local position. Depth is flattened to zero.
    const engine::Vec3 start = hud_.FlightLayer()->InverseTransformPoint(startPosition);
    hud_.CollectMemory(std::to_string(memoryId), engine::Vec3(start.x, start.y, 0));
}

void LevelUI::ComponentFeedback::DisplayMessage(const std::string& text, float delay,
                                                const engine::GameObject* speaker) {
    hud_.DisplayMessage(&text, delay, speaker);
}

engine::Vec3 LevelUI::ComponentFeedback::WorldToCanvasPosition(const engine::Vec3& world) const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the middle of the screen stands in: (960, 540) on a 1920 by 1080 screen.
    if (!camera)
        return engine::Vec3(0.5f * engine::Screen::width(), 0.5f * engine::Screen::height(), 0);
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return engine::Vec3(screen.x, screen.y, 0);
}

// Leaves the back button alone, although Hide switches it off; ShowBackButton has to bring it
// back.
void LevelUI::Show(bool showHelpButton) {
    gameObject()->SetActive(true);
    SetActive(optionsButton.get(), true);
    SetActive(inventory.get(), true);
    SetActive(ObjectOf(levelGlimpses), true);
    SetActive(edge.get(), true);
    SetActive(helpButton.get(), showHelpButton);
    if (auto* arrow = FindInterface<IHintArrow>(hintArrow.get()))
        arrow->Activate(true);
    if (auto* box = tutorialBox.get())
        box->Activate(true);
}

// The message box is not touched here, and the glimpse box is closed without Show opening it
// again.
void LevelUI::Hide(bool keepEdge) {
    for (auto* object :
         {backButton.get(), optionsButton.get(), helpButton.get(), inventory.get(), ObjectOf(levelGlimpses)})
        SetActive(object, false);
    if (auto* box = glimpseBox.get())
        box->Hide();
    if (auto* arrow = FindInterface<IHintArrow>(hintArrow.get()))
        arrow->Activate(false);
    if (auto* box = tutorialBox.get())
        box->Activate(false);
    if (!keepEdge)
        SetActive(edge.get(), false);
}

void LevelUI::ShowBackButton() {
    SetActive(backButton.get(), true);
}

void LevelUI::HideBackButton() {
    SetActive(backButton.get(), false);
}

bool LevelUI::IsBackButtonShown() const {
    // Tests the button's own switch, which can be on while a parent is inactive.
    return backButton && backButton->activeSelf();
}

void LevelUI::BackButtonClicked() {
    if (auto* level = Level::instance.get())
        level->GoBack(false);
}

void LevelUI::OptionsClicked() {
    Level* level = Level::instance.get();
    // A level may refuse the options. With no level at all the window is still requested.
    if (level && !level->CanShowOptions())
        return;
    RequestWindow(IWindowManager::WindowType::OPTIONS, true);
    // The window manager refuses while a window is still closing; the level then has to stay
    // active, or it would ignore every tap with no window up.
    const bool opened = Services().flow && Services().flow->currentLocation() == IGameFlow::Location::WINDOW;
    if (opened && level)
        level->Activate(false);
}

void LevelUI::ShowHelp() {
    // The list is brought up to date before the window that shows the hints is requested.
    if (auto* service = FindInterface<IHintService>(hints.get()))
        service->UpdateHintsList();
    RequestWindow(IWindowManager::WindowType::HINTS, true);
}

void LevelUI::ShowHelpButton() {
    auto* help = helpButton.get();
    if (!help)
        return;
    // The options button tells whether the display is up: Show switches it on and Hide off. This
    // keeps the help button from appearing alone over a hidden display.
    help->SetActive(optionsButton && optionsButton->activeSelf());
    if (auto* button = help->GetComponent<engine::Button>())
        button->interactable = true;
    // Grows from whatever scale the button has now, so a show that interrupts a hide turns around
    // without a jump. Two tweens left running would fight over the scale.
    engine::Tween::KillTweensOf(help->transform());
    engine::Tween::Scale(help->transform(), buttonStartScale, HELP_BUTTON_TIME)
        .SetEase(engine::Ease::OutBack);
}

void LevelUI::HideHelpButton() {
    auto* help = helpButton.get();
    if (!help)
        return;
    // Taps are refused at once, not when the 0.4 second shrink ends. The object itself stays
    // active at scale zero.
    if (auto* button = help->GetComponent<engine::Button>())
        button->interactable = false;
    engine::Tween::KillTweensOf(help->transform());
    engine::Tween::Scale(help->transform(), 0.0f, HELP_BUTTON_TIME).SetEase(engine::Ease::InBack);
}

void LevelUI::PauseHelpButton(bool flag) {
    // With no attention cue on the object, pausing and resetting do nothing.
    if (auto* cue = FindInterface<IAttentionCue>(helpAttention.get()))
        cue->Pause(flag);
}

void LevelUI::ResetHelpButton() {
    if (auto* cue = FindInterface<IAttentionCue>(helpAttention.get()))
        cue->RestartTimer();
}

void LevelUI::ShowHintArrow(engine::GameObject* target, bool targetIsUI) {
    // A null target is a request to hide the arrow.
    if (!target) {
        HideHintArrow();
        return;
    }
    SetActive(hintArrow.get(), true);
    if (auto* arrow = FindInterface<IHintArrow>(hintArrow.get()))
        arrow->PointAt(target, targetIsUI);
}

void LevelUI::HideHintArrow() {
    // The arrow is told to let go of its target before its object is switched off. DeactivateHint
    // alone leaves the object active.
    DeactivateHint();
    SetActive(hintArrow.get(), false);
}

void LevelUI::DeactivateHint() {
    if (auto* arrow = FindInterface<IHintArrow>(hintArrow.get()))
        arrow->Hide();
}

void LevelUI::DisplayMessage(const std::string* text, float delay, const engine::GameObject* speaker) {
    // A null text leaves the message and speaker on screen as they are.
    if (!text)
        return;
    // The stored reference is not const, hence the cast; the speaker is only read in LateUpdate. A
    // null speaker replaces the previous one, so no figure is kept clear for a line without one.
    speaker_ = const_cast<engine::GameObject*>(speaker);
    if (auto* box = textBox.get()) {
        box->Show(*text, delay, true);
        // Places the box right away, so it doesn't appear at its old spot until the next regular
        // LateUpdate.
        LateUpdate();
    }
}

namespace {

// Searches depth first, starting with the object itself, and returns the first exact match or
// null.
const engine::GameObject* FindNamed(const engine::Transform& t, std::string_view name) {
    if (t.gameObject()->name() == name)
        return t.gameObject();
    for (int i = 0; i < t.childCount(); ++i)
        if (const engine::GameObject* found = FindNamed(*t.GetChild(i), name))
            return found;
    return nullptr;
}

bool Showing(const TextBox* box) {
    // All three must hold besides a non-null box: a box can be marked as shown while it is parked
    // or under an inactive parent.
    return box && box->shown && !box->parked() && box->gameObject()->activeInHierarchy();
}

// Returns false for an object that is null, inactive, not a UI element or parked. `out` is already
// overwritten in the parked case, so use it only when the result is true.
bool RectOfElement(const engine::GameObject* object, engine::Rect& out) {
    if (!object || !object->activeInHierarchy())
        return false;
    const auto* element = engine::RectTransform::From(object->transform());
    if (!element)
        return false;
    out = element->worldRect();
    return out.x > -5000; // parked off screen
}

// Room around a subject, so that a box does not sit flush against it.
engine::Rect Grown(const engine::Rect& r, float by) {
    // Growing a 200 by 50 box at (100, 100) by 20 gives 240 by 90 at (80, 80), with the centre
    // unchanged.
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

} // namespace

std::vector<engine::Rect> LevelUI::HudRects() const {
    std::vector<engine::Rect> rects;
    engine::Rect r;
    for (const engine::GameObject* object : {backButton.get(), optionsButton.get(), helpButton.get(),
                                             ObjectOf(levelGlimpses), ObjectOf(skipButton)})
        if (RectOfElement(object, r))
            rects.push_back(r);
    // The bar and, above it, the name tab an item shows when it is picked.
    if (RectOfElement(inventory.get(), r)) {
        // The rectangle's y is its lower edge, so more height extends it upwards: a bar 100 high
        // reserves 160.
        r.height *= 1.6f;
        rects.push_back(r);
    }
    return rects;
}

void LevelUI::PlaceBox(TextBox& box, const std::vector<engine::Rect>& keepInSight) const {
    engine::Transform* t = box.transform();
    const auto* element = engine::RectTransform::From(t);
    if (!element)
        return;
    // The search starts from the box's home position, not from where it stands now, so one frame's
    // shift doesn't carry over into the next. Home is given in the parent's space and is converted
    // for comparison with screen rectangles.
    const engine::Vec3 home = t->parent() ? t->parent()->TransformPoint(box.home()) : box.home();
    // The box's rules reach a little beyond its panel.
    const engine::Vec2 size = element->worldRect().size() * engine::Vec2(1.0f, 1.2f);
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // The leading colons select the free function; inside the class the plain name would find this
    // method.
    const engine::Vec2 place = ::PlaceBox(screen, size, engine::Vec2(home), keepInSight);
    // Differences of up to half a unit are ignored, which keeps the box from trembling as the
    // subjects move slightly. The depth of the home position is kept.
    if (glm::distance(engine::Vec2(t->position()), place) > 0.5f)
        t->SetPosition(engine::Vec3(place, home.z));
}

// Builds one list of rectangles to keep clear and extends it as it goes. The message box is placed
// first and the tutorial box then gives way to it, so the order of the two matters.
void LevelUI::LateUpdate() {
    std::vector<engine::Rect> keep = HudRects();
    // Two percent of the screen height, about 22 pixels at 1080.
    const float room = 0.02f * static_cast<float>(engine::Screen::height());
    engine::Rect r;
    TextBox* dialogue = textBox.get();
    const bool dialogueShowing = Showing(dialogue);
    // While someone speaks, neither box hides the speaker: the face above all (it counts twice),
    // then the figure and what it holds out.
    if (const engine::GameObject* speaker = dialogueShowing ? speaker_.get() : nullptr) {
        if (ScreenRectOf(*speaker, r))
            keep.push_back(r);
        // The head lies within the figure's area too, so adding it separately gives it double
        // weight. A figure without a part named "Head" is covered by its outline alone.
        if (const engine::GameObject* head = FindNamed(*speaker->transform(), "Head");
            head && ScreenRectOf(*head, r))
            keep.push_back(Grown(r, room));
    }
    if (dialogueShowing)
        PlaceBox(*dialogue, keep);
    if (TextBox* tutorial = tutorialBox.get(); Showing(tutorial)) {
        // Added after the message box is placed, so the arrow and its target influence the
        // tutorial box alone.
        if (RectOfElement(hintArrow.get(), r))
            keep.push_back(Grown(r, room));
        bool targetIsUI = false;
        const auto* arrow = FindInterface<IHintArrow>(hintArrow.get());
        if (const engine::GameObject* target = arrow ? arrow->PointedAt(targetIsUI) : nullptr) {
            // PointedAt also reports which kind of target it is: a UI element has a rectangle of
            // its own, while a scene object's must be worked out on screen.
            if (targetIsUI ? RectOfElement(target, r) : ScreenRectOf(*target, r))
                keep.push_back(Grown(r, room));
        }
        // Two boxes never lie on one another.
        if (dialogueShowing && RectOfElement(dialogue->gameObject(), r))
            keep.push_back(Grown(r, room));
        PlaceBox(*tutorial, keep);
    }
}

void LevelUI::HideMessage() {
    if (auto* box = textBox.get())
        box->Hide(false);
}

void LevelUI::ShowGlimpse(const GlimpseData& glimpse, float delay) {
    if (auto* box = glimpseBox.get())
        box->Show(glimpse.background, glimpse.item, glimpse.text, delay);
}

engine::Transform* LevelUI::FlightLayer() const {
    auto* box = glimpseBox.get();
    // Flights use the glimpse box's parent, so a local position of zero is the origin of the layer
    // that box sits in. Without a box or a parent, this object's own transform serves.
    return box && box->transform()->parent() ? box->transform()->parent() : transform();
}

engine::GameObject* LevelUI::MemoryIcon() {
    // The icon is created at the first collection and reused later. If that fails, the error is
    // logged and null returned; the caller then skips the flight but still counts and shows the
    // memory, and the next collection tries again.
    if (!memoryItem) {
        try {
            memoryItem = engine::SceneLoader::Instantiate(memoryTemplate, FlightLayer());
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("memory icon: ") + error.what());
        }
    }
    if (auto* icon = memoryItem.get())
        icon->SetActive(true);
    return memoryItem.get();
}

void LevelUI::CollectMemory(const std::string& memoryId, const engine::Vec3& startPosition) {
    const std::optional<int> id = ParseMemoryId(memoryId);
    if (!id) {
        engine::Log::Warning("CollectMemory: \"" + memoryId + "\" is not a memory id, ignored");
        return;
    }
    const std::optional<GlimpseData> data = GetGlimpseData(*id);
    // An id without data ends here, before any sound, icon or event.
    if (!data)
        return;
    if (auto* sounds = Sounds::instance.get())
        sounds->Play("CollectMemory", 0.5f, true);

    if (engine::GameObject* icon = MemoryIcon()) {
        engine::Transform* t = icon->transform();
        // The icon is shared, so a memory collected soon after another may find it still in
        // flight.
        engine::Tween::KillTweensOf(t);
        // The parent is set before scale and position, because both are local to it.
        t->SetParent(FlightLayer(), false);
        t->SetLocalScale(engine::Vec3(ICON_START_SCALE));
        t->SetLocalPosition(startPosition);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            // The fade runs on the image, not on the transform, so it needs a kill of its own.
            engine::Tween::KillTweensOf(image);
            image->SetAlpha(1);
            image->sprite = GlimpseSmallBackground(*id);
            FadeGraphic(image, 0, ICON_FADE_TIME).SetDelay(ICON_FADE_DELAY);
        }
        engine::Tween::MoveLocal(t, engine::Vec3(0), Config::inventoryItemCollectTime)
            .SetEase(engine::Ease::OutSine);
        engine::Tween::Scale(t, 1.0f, Config::inventoryItemCollectTime).SetEase(engine::Ease::OutCubic);
    }
    // Fired at once, without waiting for the flight, and also when no icon could be made. The row
    // of glimpses is not changed here; that happens in CollectionComplete.
    EventManager::FireMemoryEvent(EventManager::MemoryEventType::Collect, *id);
    ShowGlimpse(*data, BOX_DELAY);
}

void LevelUI::CompleteCollection(engine::GameObject* glimpse) {
    if (!glimpse)
        return;
    engine::Transform* t = glimpse->transform();
    t->SetParent(FlightLayer(), true);
    t->SetAsLastSibling();
    engine::Tween::KillTweensOf(t);
    engine::Image* target = levelGlimpses ? levelGlimpses->GetNextGlimpse() : nullptr;
    // With a free place in the row, the picture flies there and is counted on arrival. Without one
    // it only shrinks, and the scale tween below does the counting, so each call counts once.
    if (target)
        engine::Tween::Move(t, target->transform()->position(), FLIGHT_TIME)
            .SetEase(engine::Ease::OutSine)
            .SetDelay(FLIGHT_DELAY)
            .OnComplete([this] { CollectionComplete(); });
    // The picture is held through a Ref and tested again when the tween ends, 0.7 seconds later,
    // instead of relying on the raw pointer.
    engine::Ref<engine::GameObject> picture(glimpse);
    engine::Tween::Scale(t, FLIGHT_END_SCALE, FLIGHT_TIME)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(FLIGHT_DELAY)
        .OnComplete([this, picture, counted = target != nullptr] {
            if (!counted)
                CollectionComplete();
            if (picture)
                picture->SetActive(false);
            if (auto* sounds = Sounds::instance.get())
                sounds->Play("SnapWoosh", 0.75f, false);
        });
}

void LevelUI::CollectionComplete() {
    if (auto* row = levelGlimpses.get())
        row->CollectGlimpse();
}

void LevelUI::Clear() {
    if (auto* row = levelGlimpses.get())
        row->SetValue(0);
}

void LevelUI::SetOverlay(int n) {
    auto* image = edgeImage.get();
    if (!image)
        return;
    // With three sprites, 0 to 2 are accepted. Any other number is logged and the present edge
    // stays. The negative test must come before the cast, which would turn -1 into a huge index.
    if (n < 0 || n >= static_cast<int>(edgeSprites.size())) {
        engine::Log::Warning("SetOverlay: no screen edge " + std::to_string(n));
        return;
    }
    image->sprite = edgeSprites[static_cast<size_t>(n)];
}

void LevelUI::ShowIntro(const std::string& text, bool isOutro, float duration) {
    if (auto* intro = introScreen.get()) {
        // The screen is inactive after Init, so it is switched on before it is given its text.
        intro->gameObject()->SetActive(true);
        intro->ShowText(text, isOutro, duration);
    }
}

void LevelUI::HideIntro() {
    SetActive(ObjectOf(introScreen), false);
}

void LevelUI::HideOutro() {
    // The level is told first and the outro mark is cleared afterwards. The screen itself is not
    // switched off here.
    if (auto* level = Level::instance.get())
        level->OutroHideClicked();
    if (auto* intro = introScreen.get())
        intro->isOutro = false;
}

void LevelUI::ShowSkipButton(bool flag) {
    SetActive(ObjectOf(skipButton), flag);
}

void LevelUI::EnableIntroSkipArea(bool flag) {
    SetActive(ObjectOf(introSkipArea), flag);
}

void LevelUI::SkipAreaTapped() {
    // Skipping takes two taps: the first brings up the skip button, and a further tap on the area
    // while the button is up skips the intro.
    if (skipButton && skipButton->gameObject()->activeSelf())
        SkipIntro();
    else
        ShowSkipButton(true);
}

void LevelUI::SkipIntro() {
    // Both controls go away even when the level has no intro to skip. The cast gives null for such
    // a level and also when there is no level, so nothing more happens then.
    ShowSkipButton(false);
    EnableIntroSkipArea(false);
    if (auto* intro = dynamic_cast<ISkippableIntro*>(Level::instance.get()))
        intro->SkipIntro();
}

void LevelUI::ShowTestHint() {
    if (auto* service = FindInterface<IHintService>(hints.get())) {
        // The hint list is refreshed first, so the free hint is asked for against the present
        // state of the level.
        service->UpdateHintsList();
        service->ShowFreeHint();
    }
}
