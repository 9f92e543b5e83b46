/*
 * Shows the stored folder of the shared channel for editing and writes it back on OK. Browsing
 * changes only the text of the field, so Cancel leaves the profile as it was.
 */
#include "debug/online_directory_dialog.h"

#include "platform/kestil/file_dialog.h"
#include "platform/kestil/profile.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "resources/ids/online_wizard.h"

namespace qv {
namespace {

constexpr size_t kLongestFolder = 260;

class OnlineDirectoryDialog final : public Dialog {
public:
    OnlineDirectoryDialog() : Dialog("ONLINE_DIRECTORY") {}

private:
    bool OnInit() override {
        std::string folder = DefaultGetDir(DirSlot::SharedChannel);
        // "D:\Share\" is shown as "D:\Share".
        if (folder.ends_with('\\'))
            folder.pop_back();
        LimitText(IDC_OLDIR_FOLDER, kLongestFolder);
        SetText(IDC_OLDIR_FOLDER, folder);
        return true;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDOK: {
            // An empty field gives the folder back to the profile's choice.
            const std::string folder = Text(IDC_OLDIR_FOLDER);
            // Without a folder the slot gets std::nullopt rather than an empty path.
            DefaultSetDir(folder.empty() ? std::nullopt : std::optional(folder), DirSlot::SharedChannel);
            End(IDOK);
            return true;
        }
        // The folder now in the field is handed to the selection, and a cancelled selection leaves
        // the field alone.
        case IDC_OLDIR_BROWSE:
            if (const std::optional<std::string> folder =
                    SelectFolder(window(), UtLoadString(IDS_OLW_BROWSE_TITLE), Text(IDC_OLDIR_FOLDER)))
                SetText(IDC_OLDIR_FOLDER, *folder);
            return true;
        case IDCANCEL: return Dialog::OnCommand(id, notification);
        // Other notifications, such as those of the edit field, count as handled and do nothing.
        default: return true;
        }
    }
};

}  // namespace

void OnlineDirectoryRun(HWND owner) {
    OnlineDirectoryDialog dialog;
    dialog.RunModal(owner);
}

}  // namespace qv
