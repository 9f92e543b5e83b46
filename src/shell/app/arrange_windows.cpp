/*
 * Lines up the child windows of the MDI client by passing one ArrangeCursor from window to window.
 * Each entry point first ends a maximised state and then starts a cursor of its own; within a run
 * the order of the calls decides the order of the places.
 */
#include "shell/app/arrange_windows.h"

#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "base/scope.h"
#include "debug/controller.h"
#include "editors/rules/rule_editors.h"
#include "platform/win/geometry.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app_state.h"

namespace qv {
namespace {

// A maximised window would go on covering all the others.
void EndMaximised() {
    // IsZoomed returns FALSE for a null handle, so without an active child no message is sent.
    if (const HWND active = AppActiveChild(); IsZoomed(active))
        SendMessageA(AppMdiClient(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(active), 0);
}

}  // namespace

void OpenVariableEditors(EditorsToOpen which) {
    EndMaximised();
    const ScopedValue arranging(App().arranging, true);
    ArrangeCursor at;
    LvListArrangeEditors(which, at);
}

void OpenRuleEditors() {
    EndMaximised();
    const ScopedValue arranging(App().arranging, true);
    ArrangeCursor at;
    RbArrangeEditors(at, true);
}

void FrameArrangeAll() {
    EndMaximised();
    const int width = Width(ClientRect(AppMdiClient()));
    WsFitEditorToRect(WsGetObjectsRect(), true, width);

    ArrangeCursor at;
    LvListArrangeEditors(EditorsToOpen::None, at);
    RbArrangeEditors(at, false);
    // The plots and rule analyzers are placed only while there is a debugger window, and after it,
    // with the same cursor.
    if (!DbgGetWindow())
        return;
    UtArrangeNext(DbgGetWindow(), width, at);
    const auto arrange = [&](int count, HWND (*windowOf)(int)) {
        for (int n = 0; n < count; ++n)
            UtArrangeNext(windowOf(n), width, at);
    };
    arrange(TplotGetCount(), TplotGetWindow);
    arrange(Plot3dGetCount(), Plot3dGetWindow);
    arrange(TrplotGetCount(), TrplotGetWindow);
    arrange(RuleAnaGetCount(), RuleAnaGetWindow);
}

}  // namespace qv
