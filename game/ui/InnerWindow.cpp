/*
 * Passes open and close requests to the box effect and reports their completion to the help
 * window; with no effect it reports at once, so a page change still completes.
 */
#include "game/ui/InnerWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/HelpWindow.h"
#include "game/ui/PartBinder.h"

void InnerWindow::Init() {
    BindPartsByName(*this);
    if (BoxEffect* box = effect.get()) {
        box->Init();
        // Routes the effect's EffectShown and EffectHidden to this object, which hands them on to
        // the manager.
        box->SetParent(this);
    }
}

void InnerWindow::Open() {
    if (BoxEffect* box = effect.get())
        box->Show(0, 1);
    else
        EffectShown();
}

void InnerWindow::Close() {
    if (BoxEffect* box = effect.get())
        box->Hide(false);
    else
        EffectHidden();
}

void InnerWindow::EffectShown() {
    if (HelpWindow* help = manager.get())
        help->InnerWindowOpened();
}

void InnerWindow::EffectHidden() {
    if (HelpWindow* help = manager.get())
        help->InnerWindowClosed();
}

void InnerWindow::Reflect(engine::FieldVisitor& v) {
    v.Field("manager", manager);
    v.Field("effect", effect);
}
