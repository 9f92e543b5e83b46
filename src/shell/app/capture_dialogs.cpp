/*
 * Lets the user pick an open window and prints its picture or copies it to the clipboard. Both
 * commands run a WindowPicker, which returns a window handle only after its modal loop has ended,
 * and then hand that window to Photograph. The printing variant adds a printer setup whose device
 * context stays with the dialog object.
 */
#include "shell/app/capture_dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include "platform/prenth/prenth.h"
#include "platform/win/dialog.h"
#include "platform/win/global_memory.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/frame.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr std::size_t kLongestTitle = 64;

class WindowPicker : public Dialog {
public:
    // The accept and help button ids differ between the two templates, while the list id is
    // shared.
    WindowPicker(const char* templateName, int helpContext, int acceptId, int helpId)
        : Dialog(templateName, helpContext), acceptId_(acceptId), helpId_(helpId) {}

    // The chosen window, or null after Cancel.
    HWND Pick() { return RunModal(AppFrame()) == IDOK && IsWindow(chosen_) ? chosen_ : nullptr; }

protected:
    bool OnCommand(int id, int notification) override {
        if (id == acceptId_ || (id == IDC_CAPTURE_LIST && notification == LBN_DBLCLK))
            Accept();
        else if (id == helpId_)
            OnHelp();
        else
            return Dialog::OnCommand(id, notification);
        return true;
    }

private:
    bool OnInit() override {
        for (HWND child = GetWindow(AppMdiClient(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            // Minimised windows show no content to photograph. The owner test leaves out the icon
            // titles that an MDI client keeps among its children, as those are owned windows.
            if (!IsIconic(child) && !GetWindow(child, GW_OWNER) && !WindowText(child).empty())
                WindowListAdd(child);
        }
        WindowListAdd(AppFrame());
        return true;
    }

    void WindowListAdd(HWND listed) const {
        const ItemList list = List(IDC_CAPTURE_LIST);
        // Each added entry is selected in turn, so the last one, the main frame, is the initial
        // choice.
        list.Select(list.Add(WindowText(listed).substr(0, kLongestTitle), reinterpret_cast<LPARAM>(listed)));
    }

    void Accept() {
        const ItemList list = List(IDC_CAPTURE_LIST);
        // Without a selection the dialog just stays open.
        if (list.Selection() < 0)
            return;
        chosen_ = reinterpret_cast<HWND>(list.Data(list.Selection()));
        End(IDOK);
    }

    int acceptId_;
    int helpId_;
    HWND chosen_ = nullptr;
};

class PrintWindowDialog : public WindowPicker {
public:
    PrintWindowDialog() : WindowPicker("PRINTCAPDLG", HELP_PRINT_WINDOW, IDC_PRINT_PRINT, IDC_PRINT_HELP) {}

    // Null unless the user has set a printer up.
    HDC printer() const { return printer_.get(); }

private:
    bool OnCommand(int id, int notification) override {
        if (id != IDC_PRINT_SETUP)
            return WindowPicker::OnCommand(id, notification);
        PRINTDLGA setup{};
        setup.lStructSize = sizeof setup;
        setup.hwndOwner = window();
        setup.Flags = PD_PRINTSETUP | PD_RETURNDC;
        // Cancelling the setup also drops a printer chosen earlier. PrintDlgA leaves both global
        // handles to the caller, so they are freed here even though only the device context is
        // kept.
        printer_.reset(PrintDlgA(&setup) ? setup.hDC : nullptr);
        const UniqueGlobal mode(setup.hDevMode);
        const UniqueGlobal names(setup.hDevNames);
        return true;
    }

    UniqueDc printer_;
};

// The picture is taken from the screen, so nothing may cover the window: neither a sibling nor traces of the dialog.
Dib Photograph(HWND window) {
    if (window != AppFrame())
        ActivateMdiChild(window);
    // RDW_UPDATENOW has the windows painted before the call returns; otherwise the capture could
    // still find old pixels.
    RedrawWindow(AppFrame(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return PrenthCaptureWindow(window, std::nullopt, AppPalette());
}

bool CopyWindowToClipboard(HWND window) {
    return PutOnClipboard(AppFrame(), CF_DIB, Photograph(window));
}

}  // namespace

void RunPrintWindowDialog() {
    // A named object, because it owns the device context that PrenthPrint uses after the dialog
    // has closed.
    PrintWindowDialog dialog;
    const HWND window = dialog.Pick();
    if (!window)
        return;
    const Dib picture = Photograph(window);
    const PrintResult result =
        picture ? PrenthPrint(picture, WindowText(window), dialog.printer()) : PrintResult::Failed;
    if (result == PrintResult::NoPrinter)
        ShowInformation(AppFrame(), IDS_NO_PRINTER);
    else if (result == PrintResult::Failed)
        ShowError(AppFrame(), IDS_PRINT_FAILED);
}

void RunCopyWindowDialog() {
    const HWND window = WindowPicker("GETCAPDLG", HELP_COPY_WINDOW, IDC_COPY_COPY, IDC_COPY_HELP).Pick();
    if (window && !CopyWindowToClipboard(window))
        ShowError(AppFrame(), IDS_COPY_FAILED);
}

}  // namespace qv
