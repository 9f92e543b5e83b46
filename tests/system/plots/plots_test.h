#pragma once

#include <vector>

#include "resources/ids/debug.h"
#include "resources/ids/plots.h"
#include "support/linear_project.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {

class PlotTest : public SystemTest {
protected:
    // Z follows A and B along the diagonal only: where A is low and B high no rule fires.
    static LinearProject TwoInputs() {
        LinearProject project;
        project.Input("A", 10).Input("B", 10).Output("Z", 10).Follow("Z", {"A", "B"});
        return project;
    }

    void Debug(const LinearProject& project = TwoInputs(), Language language = Language::English) {
        Start({.project = WriteWorkFile("DEMO.QVL", project.Text()), .language = language});
        Command(IDM_DEBUGINTERACTIVE);
    }

    Ui Watch() const { return Frame().Child("Quorvel_debug"); }
    // The value that the debug window shows for an input or output.
    std::string Shown(int list, size_t row) const { return Split(Watch()[list].Items().at(row), "\t").at(1); }
    // Enter reaches the field only while its window is the active one.
    void Type(int row, const std::string& value) const {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(Watch())));
        Watch()[IDC_WATCH_INPUTS].Select(row);
        Watch()[IDC_WATCH_VALUE].Enter(value);
    }

    Ui Plot3d(int n = 0) const { return Frame().All("Quorvel_3dplot").at(n); }
    Ui Transfer(int n = 0) const { return Frame().All("Quorvel_transplot").at(n); }
    static Ui Dialog(Ui plot) { return plot.Child("#32770"); }

    // What a window shows on the screen, pixel by pixel, once the program has settled.
    static std::vector<COLORREF> Pixels(Ui window);
    // The screen points of that colour within the window, left to right.
    static std::vector<POINT> PointsOf(Ui window, COLORREF colour);
};

}  // namespace qv::test
