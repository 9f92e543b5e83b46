/*
 * Shows the files of a generator run in a modal dialog, with two sizes. The View button opens the
 * selected one in the editor and leaves the dialog open.
 */
#include "engine/shell/generated_files_dialog.h"

#include "engine/support/support.h"
#include "platform/win/dialog.h"
#include "resources/ids/codegen.h"

namespace qv {
namespace {

class GeneratedFilesDialog : public Dialog {
public:
    explicit GeneratedFilesDialog(const GenFileList& list) : Dialog("PRECOMP_INFO"), list_(list) {}

private:
    bool OnInit() override {
        // Lower case is more than display: View reads the path back from the list. Windows ignores
        // case in file names, so it still finds the file.
        for (const std::string& file : list_.files)
            List(IDC_GENFILES_LIST).Insert(-1, ToLower(file));
        List(IDC_GENFILES_LIST).Select(0);
        FitScrollWidth(Item(IDC_GENFILES_LIST));
        SetText(IDC_GENFILES_FIRST_SIZE, std::to_string(list_.firstSize));
        SetText(IDC_GENFILES_SECOND_SIZE, std::to_string(list_.secondSize));
        return true;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDC_GENFILES_VIEW: ViewSelectedFile(); return true;
        case IDC_GENFILES_CLOSE: End(0); return true;
        case IDC_GENFILES_BEEP: MessageBeep(MB_OK); return true;
        default: return Dialog::OnCommand(id, notification);
        }
    }

    void ViewSelectedFile() const {
        const int selection = List(IDC_GENFILES_LIST).Selection();
        // A negative index means that nothing is selected, as with an empty list.
        if (selection >= 0)
            SuppOpenInEditor(List(IDC_GENFILES_LIST).Text(selection));
    }

    // Only a reference: the caller's list has to live until RunModal returns.
    const GenFileList& list_;
};

}  // namespace

void ShowGeneratedFiles(HWND owner, const GenFileList& list) {
    GeneratedFilesDialog(list).RunModal(owner);
}

}  // namespace qv
