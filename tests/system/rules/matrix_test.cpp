// The matrix rule editor in the running program. RB1.QVL has the inputs A and B and the output Z, each with three
// terms, and the block RB1 with two rules: (low, low) -> small with DoS 0.5 and (high, medium) -> big.
#include "editors/rules/logic/matrix_geometry.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/matrix.h"
#include "resources/ids/spreadsheet.h"
#include "support/texts.h"
#include "system/harness/program.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

constexpr char kProject[] = "tests/fixtures/rules/RB1.QVL";

class MatrixTest : public SystemTest {
protected:
    void Open(Language language = Language::English, const Replacements& changes = {}) {
        Start({.project = changes.empty() ? CopyIn(kProject) : CopyInChanged(kProject, changes), .language = language});
        Frame().Child("Quorvel_showrule").Click({5, 5});
        Command(IDM_MATRIXEDITOR);
        editor = Frame().Child("Quorvel_editrulehwnd");
        dialog = editor.Child("#32770");
    }

    // The rules of the saved project, one line each.
    Texts SavedRules() const {
        Command(IDM_SAVE);
        const std::string text = ReadWorkFile("RB1.QVL");
        const size_t start = text.find("RULES {");
        Texts rules;
        for (size_t at = text.find("IF", start); at != std::string::npos && at < text.find('}', start);
             at = text.find("IF", at + 1)) {
            const size_t end = text.find(';', at);
            std::string squeezed;
            for (const char c : text.substr(at, end - at))
                if (c != '\n' && c != '\r' && !(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
                    squeezed += c;
            rules.push_back(squeezed);
            at = end;
        }
        return rules;
    }

    Ui editor;
    Ui dialog;
};

TEST_F(MatrixTest, OpensWithTheInputsOnTheAxes) {
    Open();
    RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Screenshot("matrix_en", editor);
    SetWindowPos(editor, nullptr, 0, 0, 600, 420, SWP_NOMOVE | SWP_NOZORDER);
    RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Screenshot("matrix_large", editor);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT r = Ui(child).Bounds();
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (IsWindowVisible(child))
            fprintf(stderr, "%d %s %ld %ld %ld %ld '%s'\n", GetDlgCtrlID(child), name, r.left, r.top, r.right, r.bottom,
                    Ui(child).Text().c_str());
    }
    EXPECT_EQ(Ui(dialog[IDC_MATRIX_FIRST_COMBO]).Items(), (Texts{"low", "medium", "high", "   "}));
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_COMBO].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_YAXIS].IsEnabled());
    EXPECT_TRUE(dialog[IDC_MATRIX_FIRST_XAXIS + 8].IsEnabled());
}

}  // namespace
}  // namespace qv::test
