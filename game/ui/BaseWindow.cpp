/*
 * Runs the shared life cycle of the modal windows. Open places and activates the window, then
 * starts the box reveal; the box answers through EffectShown and EffectHidden, which pass the news
 * to the manager. A window without a box reports itself opened at once. Init has to come before
 * the first Open, since it prepares the box and makes this window its parent.
 */
#include "game/ui/BaseWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/audio/Sounds.h"
#include "game/core/ScaleManager.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/text/Language.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/PartBinder.h"
#include "game/world/IWindowManager.h"

namespace {
constexpr const char* kWooshCall = "SnapWoosh";
constexpr float kWooshDelay = 0.5f;

// The platform bridge is missing where no scene holds it (tools, tests).
void ReportToBridge(const std::string& name) {
    if (SendMsgAndroidUtil* bridge = SendMsgAndroidUtil::Instance())
        bridge->ClickOpenUIBtn(name, true);
}
} // namespace

void BaseWindow::Init() {
    BindPartsByName(*this);
    transform()->SetLocalScale(engine::Vec3(ScaleManager::uiScale));
    if (engine::Button* back = backButton.get())
        back->onClick.AddListener([this] { GoBack(); });
    engine::Log::Info(gameObject()->name());
    if (BoxEffect* box = boxEffect.get()) {
        box->Init();
        box->SetParent(this);
    }
    // Serves later language switches; the derived windows fill their texts the first time by
    // calling ApplyTexts at the end of their own Init.
    languageListener_.Listen([this] { ApplyTexts(); });
}

void BaseWindow::Open() {
    transform()->SetLocalPosition(engine::Vec3(0, targetPosition, 0));
    gameObject()->SetActive(true);
    if (BoxEffect* box = boxEffect.get())
        box->Show(0, 1);
    else
        EffectShown();
    // Reopening within half a second drops the pending call, so the sound plays once and not
    // twice.
    CancelInvoke(kWooshCall);
    Invoke(kWooshCall, kWooshDelay, [] {
        if (Sounds* sounds = Sounds::instance.get())
            sounds->Play("SnapWoosh", 0.5f, true);
    });
}

// False means this call started no hide: there is no box, or the box refused. The bridge is told
// of the close either way.
bool BaseWindow::Close(bool wait) {
    ReportToBridge("CloseWindow_" + gameObject()->name());
    BoxEffect* box = boxEffect.get();
    return box && box->Hide(wait);
}

void BaseWindow::GoBack() {
    // A cast of a null or of a manager without this interface gives null, so such a window does
    // nothing here.
    if (auto* m = dynamic_cast<IWindowManager*>(manager.get()))
        m->GoBack();
}

void BaseWindow::EffectShown() {
    if (auto* m = dynamic_cast<IWindowManager*>(manager.get()))
        m->WindowOpened();
}

void BaseWindow::EffectHidden() {
    if (auto* m = dynamic_cast<IWindowManager*>(manager.get()))
        m->WindowClosed();
}

std::string BaseWindow::Caption(std::string_view key) {
    return engine::ToUpperUtf8(Language::GetText(key));
}

void BaseWindow::SetCaption(engine::Text* text, std::string_view key) {
    if (text)
        text->text = Caption(key);
}

void BaseWindow::OnClick(engine::Button* button, const char* bridgeName, std::function<void()> action) {
    if (!button)
        return;
    // Only the pointer is kept, so bridgeName must outlive the listener, as a string literal does.
    button->onClick.AddListener([bridgeName, action = std::move(action)] {
        if (bridgeName)
            ReportToBridge(bridgeName);
        action();
    });
}

void BaseWindow::Reflect(engine::FieldVisitor& v) {
    v.Field("manager", manager);
    v.Field("backButton", backButton);
    v.Field("boxEffect", boxEffect);
    v.Field("targetPosition", targetPosition);
}
