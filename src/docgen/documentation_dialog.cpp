// DOC_CONFIG: the sections and their options, the language, the template and the pictures, and Generate.
#include <algorithm>

#include "base/text.h"
#include "docgen/documentation.h"
#include "docgen/generation.h"
#include "docgen/settings_store.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "resources/ids/documentation.h"

namespace qv {
namespace {

constexpr int kSpareOptionBox = IDC_DOC_OPTION_LAST;  // carries no option

// Sections count from 1 and their boxes follow one another, so section 1 has the first box.
// OnCommand turns an id back into a section the same way.
int SectionBox(int section) {
    return IDC_DOC_SECTION_FIRST + section - 1;
}

// Where the template box stood when the stored template matched none of its entries.
int lastTemplateSelection = 0;

// Edits the generator's settings. One set of option boxes serves all sections, and current_ says
// whose options they show. Hence the order in the methods: DocReadOptions(current_) stores the
// ticks before current_ changes or the boxes are filled again, otherwise they would be lost or
// counted for another section. The section list holds only sections that are on, so it is rebuilt
// whenever one is switched.
class DocumentationDialog : public Dialog {
public:
    DocumentationDialog() : Dialog("DOC_CONFIG", HELP_DOCUMENTATION) {}

private:
    // No copy is edited: each change goes straight into the current settings. That is why Cancel
    // has to load the stored ones again.
    DocSettings& settings() { return DocCurrentSettings(); }

    bool OnInit() override {
        // With no section asked for, the first one that is on is selected and its options are
        // shown.
        current_ = DocFillSectionList(kDocNoSection);
        DocFillCombo(IDC_DOC_LANGUAGE);
        DocFillCombo(IDC_DOC_TEMPLATE);
        DocShowSettings();
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE) {
            // The changes stay in effect for this run, unsaved.
            End(IDCANCEL);
            return TRUE;
        }
        return Dialog::OnMessage(message, wParam, lParam);
    }

    bool OnCommand(int id, int notification) override {
        if (id >= IDC_DOC_SECTION_FIRST && id < IDC_DOC_SECTION_FIRST + kDocSectionCount) {
            ToggleSection(id - IDC_DOC_SECTION_FIRST + 1);
            return true;
        }
        if (id >= IDC_DOC_OPTION_FIRST && id <= IDC_DOC_OPTION_LAST) {
            // Reads all boxes of the section, not just the one clicked. This must come before
            // DocShowOptions, which sets the boxes from the settings and would undo the click.
            DocReadOptions(current_);
            if (id == IDC_DOC_OPTION_FIRST + 3)  // "every variable" and "every rule block": the boxes below follow
                DocShowOptions(current_, false);
            return true;
        }
        switch (id) {
        case IDC_DOC_SECTION_LIST:
            if (notification == LBN_SELCHANGE)
                SelectSection();
            return true;
        case IDC_DOC_DEFAULTS:
            // The option boxes still show the old ticks at this point. They must not be read
            // before DocFillSectionList has shown the defaults, or the old ticks would be written
            // over them.
            DocSetDefaults(settings());
            DocShowSettings();
            current_ = DocFillSectionList(kDocNoSection);
            return true;
        case IDC_DOC_SAVE:
            // DocSaveSettings collects only the language, the picture box and the template from
            // the dialog, so the options are read separately.
            DocReadOptions(current_);
            DocSaveSettings();
            End(IDC_DOC_SAVE);
            return true;
        case IDCANCEL:
            // Takes back what was changed in the dialog by reading the stored settings, which
            // closing the window does not do.
            DocLoadSettings();
            End(IDCANCEL);
            return true;
        case IDC_DOC_HELP: OnHelp(); return true;
        case IDC_DOC_GENERATE: Generate(); return true;
        default: return Dialog::OnCommand(id, notification);
        }
    }

    // The flag is set first, because the list is built from the flags. A section switched on is
    // shown at once. One switched off leaves the shown section as it is, unless it was that
    // section: with 1, 3 and 5 on and 3 shown, switching 3 off shows 1.
    void ToggleSection(int section) {
        const bool on = IsChecked(SectionBox(section));
        settings().Set(DocSectionFlag(static_cast<DocSection>(section)), on);
        DocReadOptions(current_);
        current_ = DocFillSectionList(on ? section : current_);
    }

    void SelectSection() {
        DocReadOptions(current_);
        const ItemList list = List(IDC_DOC_SECTION_LIST);
        const int selected = list.Selection();
        // The section number is stored with the entry, since positions skip the sections that are
        // off: with only 1 and 4 on, entry 1 is section 4.
        current_ = selected < 0 ? kDocNoSection : static_cast<int>(list.Data(selected));
        DocShowOptions(current_, true);
    }

    void DocShowSettings() {
        List(IDC_DOC_LANGUAGE).Select(settings().language);
        SetChecked(IDC_DOC_PICTURE_FILES, settings().On(DocFlag::PictureFiles));
        for (int section = kDocGeneral; section <= kDocSettings; ++section)
            SetChecked(SectionBox(section), settings().On(DocSectionFlag(static_cast<DocSection>(section))));
    }

    // The same box carries a different option in each section, so it takes both numbers to find a
    // row. Null means that the section does not use the box.
    static const DocFlagRow* OptionAt(int section, int box) {
        const auto rows = DocFlagRows();
        const auto row =
            std::ranges::find_if(rows, [&](const DocFlagRow& r) { return r.section == section && r.box == box; });
        return row == rows.end() ? nullptr : &*row;
    }

    // The option is there to choose: its section is on, and so is the option it depends on.
    bool Available(const DocFlagRow& row) {
        // DocFlag::Count as the parent means that the option depends on no other.
        return settings().On(DocSectionFlag(row.section)) &&
               (row.parent == DocFlag::Count || settings().On(row.parent));
    }

    void DocShowOptions(int section, bool relabel) {
        if (section != kDocNoSection) {
            for (const DocFlagRow& row : DocFlagRows()) {
                if (row.section != section)
                    continue;
                if (relabel)
                    DocSetLabel(row.box, row.label);
                // An option that is on in the settings still shows no tick while its parent is
                // off.
                SetChecked(row.box,
                           settings().On(row.flag) && (row.parent == DocFlag::Count || settings().On(row.parent)));
            }
        }
        DocEnableOptions(section);
    }

    // A box without an option in this section is hidden, and one whose option is not available
    // stays visible but disabled. Without a section no box has a row, so they are all hidden.
    void DocEnableOptions(int section) {
        for (int box = IDC_DOC_OPTION_FIRST; box <= IDC_DOC_OPTION_LAST; ++box) {
            if (box == kSpareOptionBox && section == kDocVariables)
                continue;
            const DocFlagRow* row = section == kDocNoSection ? nullptr : OptionAt(section, box);
            Show(box, row != nullptr);
            Enable(box, row && Available(*row));
        }
    }

    // Stores what the boxes show. An option that lost its tick because its parent is off is
    // therefore stored as off at the next read. Does nothing for kDocNoSection.
    void DocReadOptions(int section) {
        for (const DocFlagRow& row : DocFlagRows())
            if (section != kDocNoSection && row.section == section)
                settings().Set(row.flag, IsChecked(row.box));
    }

    // The list of the sections that are on; gives the section that it selected and shows.
    int DocFillSectionList(int section) {
        const ItemList list = List(IDC_DOC_SECTION_LIST);
        list.Clear();
        for (int number = kDocGeneral; number <= kDocSettings; ++number)
            if (settings().On(DocSectionFlag(static_cast<DocSection>(number))))
                list.Add(UtLoadString(IDS_DOC_SECTION_FIRST + number - 1), number);
        if (list.Count() == 0)
            return kDocNoSection;
        // A section that is not in the list, because it is off or none was asked for, gives way to
        // the first entry.
        const int entry = std::max(list.FindData(section), 0);
        list.Select(entry);
        const int shown = static_cast<int>(list.Data(entry));
        DocShowOptions(shown, true);
        return shown;
    }

    void DocSetLabel(int box, UINT stringId) const { SetText(box, UtLoadString(stringId)); }

    void DocFillCombo(int box) {
        if (box == IDC_DOC_LANGUAGE)
            FillLanguages();
        else
            FillTemplates();
    }

    // The position in the box is used as the language setting, so the order of the two entries
    // matters. The box is not cleared first, so this may run only once for each dialog.
    void FillLanguages() {
        const ItemList list = List(IDC_DOC_LANGUAGE);
        list.Add(UtLoadString(IDS_DOC_ENGLISH));
        list.Add(UtLoadString(IDS_DOC_GERMAN));
        list.Select(settings().language);
    }

    // Entries and the stored name are both put in lower case, so case does not matter in the
    // comparison. The order must stay that of DocListTemplates, because DocSaveSettings looks up
    // the name by position.
    void FillTemplates() {
        const ItemList list = List(IDC_DOC_TEMPLATE);
        list.Clear();
        settings().templateName = ToLower(settings().templateName);
        int selected = -1;
        for (const std::string& name : DocListTemplates()) {
            const int entry = list.Add(ToLower(name));
            if (ToLower(name) == settings().templateName && selected < 0)
                selected = entry;
        }
        // Without a match the last position is used, limited to the list: position 4 among three
        // templates becomes 2. An empty list gives -1, no selection, and the line below remembers
        // that as 0.
        if (selected < 0)
            selected = std::min(lastTemplateSelection, list.Count() - 1);
        list.Select(selected);
        lastTemplateSelection = std::max(selected, 0);
    }

    void DocSaveSettings() {
        settings().language = DocCheckedLanguage(List(IDC_DOC_LANGUAGE).Selection());
        settings().Set(DocFlag::PictureFiles, IsChecked(IDC_DOC_PICTURE_FILES));
        const int position = List(IDC_DOC_TEMPLATE).Selection();
        const std::vector<std::string> names = DocListTemplates();
        // Without a selection, or if the list of templates has become shorter, the stored name is
        // kept.
        if (position >= 0 && position < static_cast<int>(names.size())) {
            settings().templateName = DocTemplateName(names[position]);
            lastTemplateSelection = position;
        }
        DocStoreSettings();
        // Lists the templates afresh, after the chosen name has been set, so that the selection
        // follows it.
        DocFillCombo(IDC_DOC_TEMPLATE);
    }

    // DocGenerate gets the language directly and two callbacks, one that stores the dialog's state
    // and one that closes it. The options are read before saving, as for the Save button.
    void Generate() {
        DocGenerate(
            window(), DocCheckedLanguage(List(IDC_DOC_LANGUAGE).Selection()),
            [this] {
                DocReadOptions(current_);
                DocSaveSettings();
            },
            [this] { End(IDC_DOC_GENERATE); });
    }

    // The section whose options the boxes show now, or kDocNoSection.
    int current_ = kDocNoSection;
};

}  // namespace

// The dialog object lasts only for this call. What the user changed lives on in the current
// settings.
void DocShowDialog(HWND owner) {
    DocumentationDialog().RunModal(owner);
}

}  // namespace qv
