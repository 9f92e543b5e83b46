// The rule block dialogs in the running program. RB.QVL has the inputs A, B and C (low, medium, high), the outputs Z
// and Y (small, mid, big), the block RB1 with the inputs A and B, the output Z and three rules, and the block RB2 from
// C to Y.
#pragma once

#include <algorithm>

#include "platform/win/geometry.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/records.h"
#include "resources/ids/rule_blocks.h"
#include "support/texts.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"
#include "system/projecteditor/editor_test.h"

namespace qv::test {

constexpr char kRuleBlocks[] = "tests/fixtures/ruleblocks/RB.QVL";

class RuleBlocksTest : public SystemTest {
protected:
    void StartWith(const Replacements& changes = {}, Language language = Language::English) {
        path_ = changes.empty() ? CopyIn(kRuleBlocks) : CopyInChanged(kRuleBlocks, changes);
        Start({.project = path_, .language = language});
        blocksFolder_ = ResourceText(IDS_TREE_RULEBLOCKS, "RQVWIN.DLL", language);
    }

    ProjectTree Tree() const { return ProjectTree(Frame()); }
    Ui Block(const std::string& name) const { return Frame().Child("Quorvel_showrule", name); }

    Ui OpenSheet(const std::string& block = "RB1") const {
        Tree().Select(blocksFolder_ + "/" + block);
        Command(IDM_PROPERTIES);
        return WaitForDialog(IDC_RBIO_NAME);
    }

    // Selects the lines of a list box of several selections that bear these names, and only those.
    static void Choose(Ui list, const Texts& names) {
        list.Send(LB_SETSEL, FALSE, -1);
        const Texts items = list.Items();
        for (const std::string& name : names) {
            const auto found = std::find(items.begin(), items.end(), name);
            ASSERT_NE(found, items.end()) << name;
            list.Send(LB_SETSEL, TRUE, found - items.begin());
        }
        Ui(GetParent(list))
            .Post(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), reinterpret_cast<LPARAM>(HWND(list)));
    }

    static void Scroll(Ui dialog, int barId, int code, int thumb = 0) {
        dialog.Send(WM_HSCROLL, MAKEWPARAM(code, thumb), reinterpret_cast<LPARAM>(HWND(dialog[barId])));
    }

    std::string Saved() const {
        Command(IDM_SAVE);
        return ReadWorkFile("RB.QVL");
    }

    // The rules of one block in the saved file, each on a line of its own with single blanks.
    Texts SavedRules(const std::string& block = "RB1") const {
        std::string text = ReplaceAll(ReplaceAll(Saved(), "\r", " "), "\n", " ");
        while (Contains(text, "  "))
            text = ReplaceAll(text, "  ", " ");
        const size_t start = text.find("NAME = " + block + ";");
        const size_t rules = text.find("RULES {", start);
        const size_t end = text.find('}', rules);
        Texts lines;
        for (const std::string& line : Split(text.substr(rules + 7, end - rules - 7), ";")) {
            if (const std::string rule(Trim(line)); !rule.empty())
                lines.push_back(rule + ";");
        }
        return lines;
    }

    std::string path_;
    std::string blocksFolder_;
};

}  // namespace qv::test
