// The variable editor in the running program. PLANT.QVL has the input speed (slow, medium, fast, peaking at 25, 50 and
// 75), the intermediate variable level (low, high) and the COM output drive (weak at 20, strong at 80), all over
// 0..100.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/records/grid.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "resources/ids/records.h"
#include "resources/ids/variable_editor.h"
#include "resources/ids/variable_sheet.h"
#include "support/project_text.h"
#include "support/texts.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {

constexpr char kPlant[] = "tests/fixtures/variables/PLANT.QVL";

class VariablesTest : public SystemTest {
protected:
    void StartWith(const std::string& project = kPlant, Language regionalSettings = Language::English) {
        path_ = CopyIn(project);
        Start({.project = path_, .regionalSettings = regionalSettings});
    }

    // PLANT.QVL with some of its text replaced.
    void StartWithVariant(const Replacements& changes) {
        path_ = CopyInChanged(kPlant, changes);
        Start({.project = path_});
    }

    void SaveAs(const std::string& name) {
        path_ = WorkPath(name);
        Command(IDM_SAVEAS);
        ChooseFile(path_);
        // A new project is first asked for its information.
        WaitForDialog()[IDOK].Press();
    }

    // By a double click on the variable's interface.
    Ui OpenEditor(const std::string& name) const {
        const Ui object = Frame().Child("Quorvel_interface", name);
        object.Post(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        return Frame().Child("Quorvel_editlv", name);
    }

    Ui OpenIntermediateEditor(const std::string& name) const {
        Command(IDM_ARRANGEINTERS);
        return Frame().Child("Quorvel_editlv", name);
    }

    // Of the selected term, from left to right.
    static std::vector<Ui> DefPoints(Ui editor) {
        std::vector<Ui> points = editor.All("Quorvel_defpoint");
        std::ranges::sort(points, {}, [](Ui point) { return GetDlgCtrlID(point); });
        return points;
    }

    // Where a base value and a degree lie on the plot.
    static POINT At(Ui editor, double value, double degree) {
        const RECT plot = ClientRect(editor[IDC_LVED_PLOT]);
        return {std::lround(4 + value / 100 * (plot.right - 9)), std::lround(4 + (1 - degree) * (plot.bottom - 9))};
    }

    static COLORREF ScreenColour(Ui window, POINT point) {
        point = ToScreen(window, point);
        return GetPixel(ClientDc(nullptr), point.x, point.y);
    }

    static COLORREF ColourAt(Ui editor, double value, double degree) {
        return ScreenColour(editor[IDC_LVED_PLOT], At(editor, value, degree));
    }

    // Saves the project and reads the variable back from the file.
    const LingVar& Saved(const std::string& name) {
        Command(IDM_SAVE);
        saved_ = std::make_unique<TestProject>();
        EXPECT_TRUE(ReadProjectFile(saved_->project, path_));
        const LingVar* variable = LvListFindByName(saved_->project, name);
        if (!variable)
            throw std::runtime_error("the saved project has no variable " + name);
        return *variable;
    }

    // "x:degree" for each saved point, to three digits.
    std::string SavedOutline(const std::string& name, int term) {
        const LingVar& variable = Saved(name);
        std::string text;
        for (const TermPoint codes : variable.terms.at(term)->points) {
            const TermPoint point = LvPointFromCode(variable, codes);
            text += Format("%s%.3g:%.2g", text.empty() ? "" : " ", point.x, point.y);
        }
        return text;
    }

    std::string SavedRules() {
        Command(IDM_SAVE);
        std::string rules;
        for (const std::string& line : Split(ReadWholeFile(path_).value_or(""), "\n"))
            if (Trim(line).starts_with("IF ") || Trim(line).starts_with("THEN "))
                rules += Trim(line);
        return rules;
    }

private:
    std::string path_;
    std::unique_ptr<TestProject> saved_;
};

}  // namespace qv::test
