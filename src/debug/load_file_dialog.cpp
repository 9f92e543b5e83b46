// Dialog LOADFILE, which offers a data file that has just been written.

#include "debug/data_files.h"
#include "debug/file_mode.h"
#include "debug/policy.h"
#include "platform/win/ansi_text.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/frame.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

// Enter and the editor button open the file and leave the dialog up, while Replay ends it with
// IDOK once it gets past its question. Commands not handled here go to the base class.
class LoadFileDialog : public Dialog {
public:
    LoadFileDialog(std::string path, long recordCount)
        : Dialog("LOADFILE", HELP_LOADFILE), path_(std::move(path)), recordCount_(recordCount) {}

private:
    bool OnInit() override {
        // Only the display is in lower case; path_ keeps its spelling for the editor and for file
        // mode.
        SetText(IDC_LOADFILE_PATH, AnsiLower(path_));
        SetText(IDC_LOADFILE_RECORDS, std::to_string(recordCount_));
        // The button follows the menu item whose command Replay posts. For a missing item
        // GetMenuState returns -1, which has both bits set, so the button is disabled then too.
        const UINT fileModeState = GetMenuState(MenuGetMain(), IDM_DEBUGFILE, MF_BYCOMMAND);
        Enable(IDC_LOADFILE_REPLAY, (fileModeState & (MF_GRAYED | MF_DISABLED)) == 0);
        return true;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDOK:  // Enter; as the result it is kept for a file that file mode takes
        case IDC_LOADFILE_EDITOR: FrameShowInTextEditor(window(), path_); return true;
        case IDC_LOADFILE_REPLAY: Replay(); return true;
        case IDC_LOADFILE_HELP: OnHelp(); return true;
        default: return Dialog::OnCommand(id, notification);
        }
    }

    // Both ways only post their command: whoever wrote the file must finish first.
    void Replay() {
        // The question comes up only when a mode other than file mode is active. Any answer but
        // Yes leaves the file mode path alone and the dialog open.
        const DbgMode mode = DbgGetMode();
        if (mode != DBGMODE_NONE && mode != DBGMODE_FILE && !ConfirmSwitch())
            return;
        // The path is set before the command is queued, so it is in place when the message is
        // handled.
        FileModeSetPath(path_);
        if (mode == DBGMODE_FILE)
            FileModeReload();
        else
            PostMessageA(AppFrame(), WM_COMMAND, IDM_DEBUGFILE, 0);
        End(IDOK);
    }

    bool ConfirmSwitch() const {
        const UINT style = MB_YESNO | MB_ICONINFORMATION;
        return UtMessageBoxId(window(), style, MBCAP_INFORMATION, IDS_DATA_SWITCH_TO_FILEMODE) == IDYES;
    }

    std::string path_;
    long recordCount_;
};

}  // namespace

bool LoadFileShowDialog(HWND owner, const std::string& path, long recordCount) {
    return LoadFileDialog(path, recordCount).RunModal(owner) == IDOK;
}

}  // namespace qv
