#include "shell/app/preference_sheet.h"

#include <utility>

#include "base/numbers.h"
#include "base/path.h"
#include "debug/controller.h"
#include "platform/kestil/file_dialog.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "platform/win/window.h"
#include "resources/ids/preferences.h"
#include "shell/project/recent_files.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"

namespace qv {
namespace {

struct CheckBox {
    int id;
    Pref preference;
};

struct IntegerField {
    int id;
    Pref preference;
    PrefRange range;
    UINT rangeTextId;
};

void AnnounceChanges(const PrefValues& before, const PrefValues& now) {
    const auto changed = [&](auto... numbers) { return (... || (before.Stored(numbers) != now.Stored(numbers))); };
    const auto broadcastIf = [](bool condition, UINT message) {
        if (condition)
            UtSendToChildren(AppFrame(), message, 0, 0);
    };
    if (changed(PREF_RECENTLIST, PREF_RECENTENTRIES))
        PrjApplyRecentListPrefs(before.Stored(PREF_RECENTLIST), now.Stored(PREF_RECENTLIST),
                                before.Stored(PREF_RECENTENTRIES), now.Stored(PREF_RECENTENTRIES));
    if (changed(PREF_BACKUP, PREF_BACKUPMINUTES))
        FrameRestartBackupTimer();
    if (changed(PREF_WATCHCOLORED) && DbgGetWindow())
        RedrawWindow(DbgGetWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    broadcastIf(changed(PREF_COMMENTEDFILE), WMU_FILEFORMATCHANGED);
    broadcastIf(changed(PREF_MATRIXSUPER, PREF_MATRIXMINITEM, PREF_MATRIXMAXITEM), WMU_MATRIXPREFCHANGED);
    broadcastIf(changed(PREF_EDITDDEINPUT), WMU_EDITDDECHANGED);
    broadcastIf(changed(PREF_WATCHINTER), WMU_WATCHINTERCHANGED);
    broadcastIf(changed(PREF_DIGITS), WMU_DIGITSCHANGED);
}

// Edits a draft of the preferences, which takes a page's values whenever the user leaves it, and which OK and Apply
// put in force.
class PreferencePage : public PropertyPage {
public:
    PreferencePage(const char* templateName, int helpContext, Preferences& draft, std::vector<CheckBox> boxes,
                   std::vector<IntegerField> numbers)
        : PropertyPage(templateName, helpContext),
          draft_(draft),
          boxes_(std::move(boxes)),
          numbers_(std::move(numbers)) {}

protected:
    bool OnInit() override {
        for (const CheckBox& box : boxes_)
            SetChecked(box.id, draft_.values.Stored(box.preference));
        for (const IntegerField& field : numbers_) {
            UtSubclassEdit(Item(field.id), EDITF_REAL);
            SetText(field.id, std::to_string(draft_.values.Stored(field.preference)));
        }
        return true;
    }

    // Filling a field in changes it too, but only the user does so while it has the focus.
    bool OnCommand(int id, int notification) override {
        if (notification == BN_CLICKED || (notification == EN_CHANGE && GetFocus() == Item(id)))
            MarkChanged();
        return false;
    }

    bool OnLeave() override {
        for (const CheckBox& box : boxes_)
            draft_.values.Set(box.preference, IsChecked(box.id));
        for (const IntegerField& field : numbers_) {
            const auto number = ParseLeadingInteger(Text(field.id));
            if (number && field.range.Holds(*number))
                draft_.values.Set(field.preference, static_cast<int>(*number));
            else if (IsWindowEnabled(Item(field.id)))
                return Refuse(field.id, field.rangeTextId, {field.range.min, field.range.max});
        }
        return true;
    }

    Preferences& draft_;

private:
    bool OnApply() override {
        const PrefValues before = std::exchange(PrefEdit(), draft_).values;
        PrefSave();
        AnnounceChanges(before, draft_.values);
        return true;
    }

    std::vector<CheckBox> boxes_;
    std::vector<IntegerField> numbers_;
};

class MiscPage : public PreferencePage {
public:
    explicit MiscPage(Preferences& draft)
        : PreferencePage("PREF_MISC", HELP_PREF_MISC, draft,
                         {{IDC_PREF_CONFIRM, PREF_CONFIRM},
                          {IDC_PREF_COMMENTED_FILE, PREF_COMMENTEDFILE},
                          {IDC_PREF_RECENT_LIST, PREF_RECENTLIST},
                          {IDC_PREF_MATRIX_DBLCLK, PREF_MATRIXDBLCLK}},
                         {{IDC_PREF_RECENT_ENTRIES, PREF_RECENTENTRIES, kRecentEntriesRange, IDS_PREF_RECENT_RANGE}}) {}

private:
    bool OnInit() override {
        SetChecked(IDC_PREF_QUICK_HELP, draft_.quickHelp);
        Enable(IDC_PREF_RECENT_LABEL, PrefGet(PREF_RECENTLIST));
        Enable(IDC_PREF_RECENT_ENTRIES, PrefGet(PREF_RECENTLIST));
        return PreferencePage::OnInit();
    }

    bool OnLeave() override {
        draft_.quickHelp = IsChecked(IDC_PREF_QUICK_HELP);
        return PreferencePage::OnLeave();
    }
};

class SavePage : public PreferencePage {
public:
    explicit SavePage(Preferences& draft)
        : PreferencePage("PREF_SAVE", HELP_PREF_SAVE, draft,
                         {{IDC_PREF_SAVE_LAYOUT, PREF_SAVEWINCONFIG},
                          {IDC_PREF_PROMPT_INFO, PREF_PROMPTINFO},
                          {IDC_PREF_BACKUP, PREF_BACKUP}},
                         {{IDC_PREF_MINUTES, PREF_BACKUPMINUTES, kBackupMinutesRange, IDS_PREF_MINUTES_RANGE}}) {}

private:
    bool OnInit() override {
        PreferencePage::OnInit();
        EnableInterval();
        return true;
    }

    bool OnCommand(int id, int notification) override {
        if (id == IDC_PREF_BACKUP)
            EnableInterval();
        return PreferencePage::OnCommand(id, notification);
    }

    void EnableInterval() const {
        Enable(IDC_PREF_MINUTES_LABEL, IsChecked(IDC_PREF_BACKUP));
        Enable(IDC_PREF_MINUTES, IsChecked(IDC_PREF_BACKUP));
    }
};

class EditorPage : public PreferencePage {
public:
    explicit EditorPage(Preferences& draft) : PreferencePage("PREF_EDITOR", HELP_PREF_EDITOR, draft, {}, {}) {}

private:
    bool OnInit() override {
        SetText(IDC_PREF_TEXT_EDITOR, draft_.textEditor);
        SetText(IDC_PREF_DOC_PROGRAM, draft_.docEditor);
        return true;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDC_PREF_BROWSE_TEXT_EDITOR: return Browse(IDC_PREF_TEXT_EDITOR, IDS_PREF_PICK_EDITOR);
        case IDC_PREF_BROWSE_DOC_PROGRAM: return Browse(IDC_PREF_DOC_PROGRAM, IDS_PREF_PICK_DOC_PROGRAM);
        default: return PreferencePage::OnCommand(id, notification);
        }
    }

    bool OnLeave() override {
        if (Trim(Text(IDC_PREF_TEXT_EDITOR)).empty())
            SetText(IDC_PREF_TEXT_EDITOR, kDefaultTextEditor);
        return Take(IDC_PREF_TEXT_EDITOR, draft_.textEditor) && Take(IDC_PREF_DOC_PROGRAM, draft_.docEditor);
    }

    bool Take(int id, std::string& program) const {
        program = Trim(Text(id));
        const bool found = program.empty() || SearchPathA(nullptr, program.c_str(), ".exe", 0, nullptr, nullptr);
        return found || Refuse(id, IDS_PREF_NO_PROGRAM, {program});
    }

    bool Browse(int id, UINT titleId) const {
        const FileRequest request{
            window(), UtGetResInstance(), false, IDS_FILTER_PROGRAMS, UtLoadString(titleId), GetPathName(Text(id)), {}};
        if (const auto path = SelectFile(request)) {
            SetText(id, *path);
            MarkChanged();
        }
        return true;
    }
};

class MatrixPage : public PreferencePage {
public:
    explicit MatrixPage(Preferences& draft)
        : PreferencePage("PREF_MATRIX", HELP_PREF_MATRIX, draft, {{IDC_PREF_MATRIX_SUPER, PREF_MATRIXSUPER}},
                         {{IDC_PREF_MIN_CELL, PREF_MATRIXMINITEM, kMatrixItemRange, IDS_PREF_CELL_RANGE},
                          {IDC_PREF_MAX_CELL, PREF_MATRIXMAXITEM, kMatrixItemRange, IDS_PREF_CELL_RANGE}}) {}

private:
    bool OnInit() override {
        SetChecked(draft_.values.Stored(PREF_MATRIXCOLOR), true);
        return PreferencePage::OnInit();
    }

    bool OnLeave() override {
        for (const int id : {IDC_PREF_GREY_SCALE, IDC_PREF_TERM_COLOUR, IDC_PREF_PRISM}) {
            if (IsChecked(id))
                draft_.values.Set(PREF_MATRIXCOLOR, id);
        }
        if (!PreferencePage::OnLeave())
            return false;
        const bool ordered = draft_.values.Stored(PREF_MATRIXMINITEM) <= draft_.values.Stored(PREF_MATRIXMAXITEM);
        return ordered || Refuse(IDC_PREF_MAX_CELL, IDS_PREF_CELL_ORDER);
    }
};

PreferencePage MakeWatchPage(Preferences& draft) {
    return PreferencePage("PREF_WATCH", HELP_PREF_WATCH, draft,
                          {{IDC_PREF_WATCH_ICONIZED, PREF_WATCHICONIZED},
                           {IDC_PREF_WATCH_COLORED, PREF_WATCHCOLORED},
                           {IDC_PREF_EDIT_DDE, PREF_EDITDDEINPUT},
                           {IDC_PREF_WATCH_INTER, PREF_WATCHINTER}},
                          {{IDC_PREF_DIGITS, PREF_DIGITS, kDigitsRange, IDS_PREF_DIGITS_RANGE}});
}

}  // namespace

void RunPreferenceSheet(HWND owner, PrefPage startPage) {
    Preferences draft = PrefEdit();
    MiscPage misc(draft);
    SavePage save(draft);
    EditorPage editor(draft);
    MatrixPage matrix(draft);
    PreferencePage watch = MakeWatchPage(draft);

    std::vector pages{misc.UtFillPropPage(), save.UtFillPropPage(), editor.UtFillPropPage(), matrix.UtFillPropPage(),
                      watch.UtFillPropPage()};
    if (PROPSHEETPAGEA terminal{}; Engine().TSInitTerminalPage(&terminal))
        pages.push_back(terminal);
    RunPropertySheet(owner, UtLoadString(IDS_PREF_CAPTION), pages, startPage, ApplyButton::Present);
}

}  // namespace qv
