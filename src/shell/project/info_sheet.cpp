/*
 * Shows and edits the project's title, author, dates and comment in a property sheet of two pages,
 * and stamps the dates. Each page fills its controls from the project in OnInit and writes back
 * only in OnApply, so edits stay in the controls until then. Dates go through one formatting
 * function, which the sheet shares with PrjFormatCreated.
 */
#include "shell/project/info_sheet.h"

#include "base/text.h"
#include "model/qvl/lexer.h"
#include "model/records/project.h"
#include "platform/kestil/buttons.h"
#include "platform/kestil/dates.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "resources/ids/project_file.h"
#include "shell/services/app.h"

namespace qv {
namespace {

// Prefers the user's short date format. GetDateFormatA returns 0 for an impossible date such as 30
// February, and the text is then built without the system's calendar check. The weekday can stay
// unset because that function ignores it.
std::string DisplayDate(Date date) {
    const SYSTEMTIME time{.wYear = static_cast<WORD>(date.year),
                          .wMonth = static_cast<WORD>(date.month),
                          .wDay = static_cast<WORD>(date.day)};
    char text[80];
    if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, sizeof text))
        return text;
    // A file may hold a day that the calendar lacks.
    return DefaultsConvertDate(date, DefaultsGetWinIniDateFormat());
}

class GeneralPage : public PropertyPage {
public:
    explicit GeneralPage(Project& project) : PropertyPage("PRJ1_GENERAL", HELP_INFO_GENERAL), project_(project) {}

private:
    bool OnInit() override {
        LimitText(IDC_INFO_TITLE, kMaxTitleLength);
        LimitText(IDC_INFO_AUTHOR, kMaxRawText);
        SetText(IDC_INFO_TITLE, project_.info.title);
        SetText(IDC_INFO_AUTHOR, project_.info.author);
        ShowDates();
        ShowCounts();
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        // lParam names the changed section: "intl" stands for the regional settings, and a null
        // pointer leaves it open which one changed. In both cases the dates may need a new format.
        // The message is not claimed, so others can still handle it.
        if (message == WM_SETTINGCHANGE && (lParam == 0 || EqualsNoCase(reinterpret_cast<const char*>(lParam), "intl")))
            ShowDates();
        return std::nullopt;
    }

    bool OnApply() override {
        AppSetModified();
        // Stored before PrjSetTitle, so whatever that call sets off already finds the new author.
        project_.info.author = Text(IDC_INFO_AUTHOR);
        PrjSetTitle(project_, Text(IDC_INFO_TITLE));
        return true;
    }

    void ShowDates() const {
        SetText(IDC_INFO_LAST_CHANGE, DisplayDate(project_.info.lastChange));
        SetText(IDC_INFO_CREATED, DisplayDate(project_.info.created));
    }

    // Some counts are the sizes of the project's lists, the others come from PrjCountModel. They
    // are taken once, when the page opens.
    void ShowCounts() const {
        const ModelSize size = PrjCountModel(project_);
        const std::pair<int, size_t> counts[] = {
            {IDC_INFO_INPUTS, project_.inputs().size()},
            {IDC_INFO_OUTPUTS, project_.outputs().size()},
            {IDC_INFO_INTERMEDIATES, project_.intermediates().size()},
            {IDC_INFO_TERMS, size.terms},
            {IDC_INFO_RULE_BLOCKS, size.ruleBlocks},
            {IDC_INFO_RULES, size.rules},
            {IDC_INFO_REMARKS, project_.remarks().size()},
        };
        for (const auto& [id, count] : counts)
            SetText(id, std::to_string(count));
    }

    Project& project_;
};

class CommentPage : public PropertyPage {
public:
    explicit CommentPage(Project& project) : PropertyPage("PRJ2_COMMENT", HELP_INFO_COMMENT), project_(project) {}

private:
    bool OnInit() override {
        SubclassEditBox(Item(IDC_INFO_COMMENT));
        LimitText(IDC_INFO_COMMENT, 0);  // none, since a file may bring a comment of any length
        SetText(IDC_INFO_COMMENT, project_.info.comment);
        return true;
    }

    bool OnApply() override {
        AppSetModified();
        project_.info.comment = Text(IDC_INFO_COMMENT);
        // The comment is assigned directly, so the page has to tell the observers itself, and only
        // after the new text is in place.
        project_.Notify(&ProjectObserver::OnInfoChanged);
        return true;
    }

    Project& project_;
};

}  // namespace

bool PrjShowInfoSheet(HWND parent) {
    // The sheet receives plain pointers to these locals, so they must last until RunPropertySheet
    // returns.
    GeneralPage general(AppProject());
    CommentPage comment(AppProject());
    return RunPropertySheet(parent, UtLoadString(IDS_INFO_SHEET_TITLE), std::vector<PropertyPage*>{&general, &comment});
}

// Sets the date and nothing more: it neither marks the project as modified nor notifies observers.
// The same holds for PrjSetLastChangeToday.
void PrjSetCreatedToday() {
    AppProject().info.created = DefaultsGetCurrentDate();
}

void PrjSetLastChangeToday() {
    AppProject().info.lastChange = DefaultsGetCurrentDate();
}

std::string PrjFormatCreated() {
    return DisplayDate(AppProject().info.created);
}

}  // namespace qv
