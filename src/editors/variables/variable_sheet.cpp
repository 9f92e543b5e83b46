/*
 * Shows a variable's properties on up to three pages and writes them into the record when the user
 * confirms. LvListEditProperties wraps LvPropShowSheet in an LvEdit that is committed only after a
 * confirmed sheet. The pages are stack objects that live while the sheet runs. The range and
 * comment pages ask the name page for its values, so a name or kind that is typed but not yet
 * applied already counts there.
 */
#include "editors/variables/variable_sheet.h"

#include <functional>
#include <utility>

#include "debug/policy.h"
#include "editors/variables/name_controls.h"
#include "editors/variables/range_page.h"
#include "editors/variables/text_controls.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/variable_sheet.h"
#include "shell/services/app.h"
#include "shell/services/kernel_updates.h"

namespace qv {
namespace {

void LvPropSetTitle(HWND page, const std::string& name) {
    const std::string title = UtLoadString(IDS_LVPROP_TITLE);
    SetWindowTextA(GetParent(page), (name.empty() ? title : title + ": " + name).c_str());
}

class NamePage : public PropertyPage {
public:
    explicit NamePage(LingVar& variable)
        : PropertyPage("LV1_NAME", HELP_VARIABLE_NAME), variable_(variable), controls_(*this, variable, false) {}

    // What the variable will have after OK, also on a sheet without this page.
    NameValues Values() const { return window() ? controls_.Read() : LvGetNameValues(variable_); }

private:
    bool OnInit() override {
        controls_.Init(LvGetNameValues(variable_));
        controls_.UpdateEnabling();
        return true;
    }
    bool OnCommand(int id, int notification) override { return controls_.OnCommand(id, notification); }
    void OnActivate() override { LvPropSetTitle(window(), ""); }
    bool OnLeave() override { return controls_.LvPropCheckNamePage(); }

    // The values are written before LvEdSendDefuzz runs, because that call gets only the variable
    // and has to find the new method in it. Nothing is sent for kinds other than outputs.
    bool OnApply() override {
        variable_.project.SetModified();
        LvPropApplyNamePage(variable_, controls_.Read());
        if (DbgIsRunning() && variable_.kind == ITFC_KIND_OUTPUT)
            LvEdSendDefuzz(variable_);
        return true;
    }

    LingVar& variable_;
    NameControls controls_;
};

class CommentPage : public PropertyPage {
public:
    CommentPage(LingVar& variable, const NamePage& namePage)
        : PropertyPage("LV3_COMMENT", HELP_VARIABLE_COMMENT), variable_(variable), namePage_(namePage) {}

private:
    bool OnInit() override {
        LvPropInitTexts(*this, variable_);
        return true;
    }
    // Read anew on each activation, so a name changed on the name page shows here before OK.
    void OnActivate() override { LvPropSetTitle(window(), namePage_.Values().name); }

    bool OnApply() override {
        LvPropApplyTexts(*this, variable_, false);
        return true;
    }

    LingVar& variable_;
    const NamePage& namePage_;
};

}  // namespace

bool LvPropShowSheet(HWND owner, LingVar& variable, LvSheetMode mode) {
    NamePage namePage(variable);
    RangePage rangePage(variable, mode, [&namePage](HWND page) {
        const NameValues values = namePage.Values();
        LvPropSetTitle(page, values.name);
        return values.choice;
    });
    CommentPage commentPage(variable, namePage);
    std::vector<PropertyPage*> pages{&rangePage, &commentPage};
    // In the other modes the name page never gets a window, and its Values() falls back on the
    // record. Inserted in front, it makes the order name, range, comment.
    if (mode == LvSheetMode::All)
        pages.insert(pages.begin(), &namePage);

    // Taken before the sheet runs, since applying the name page can change the kind. Comparing the
    // two states afterwards tells whether the interface is new.
    const bool hadInterface = variable.kind != ITFC_KIND_NONE;
    if (!RunPropertySheet(owner, UtLoadString(IDS_LVPROP_CAPTION), pages))
        return false;

    if (rangePage.regretted()) {
        // Posted: our caller has yet to record the step.
        PostMessageA(AppFrame(), WM_COMMAND, IDM_UNDO, 0);
    } else if (!hadInterface && variable.kind != ITFC_KIND_NONE) {
        // The worksheet lets the user place the new interface.
        SendMessageA(AppProjectEditor(), WM_COMMAND, IDM_NEWINTERFACE, reinterpret_cast<LPARAM>(&variable));
    }
    return true;
}

bool LvListEditProperties(LingVar& variable, HWND owner, LvSheetMode mode) {
    // No sheet is shown in this mode. The result is still true, because false stands for Cancel.
    if (DbgGetMode() == DBGMODE_ONLINEVIEW)
        return true;
    LvEdit edit(variable);
    if (!LvPropShowSheet(owner, variable, mode))
        return false;
    edit.Commit();
    return true;
}

}  // namespace qv
