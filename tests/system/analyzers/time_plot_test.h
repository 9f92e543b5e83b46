// What the tests of the time plots share: finding a plot, typing inputs, and looking at the screen.
#pragma once

#include <windows.h>

#include "platform/win/geometry.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/time_plot.h"
#include "system/debug/debug_test.h"

namespace qv::test {

class TimePlotTest : public DebugTest {
protected:
    Ui Plot(int number = 1) const {
        return Frame().Child(
            "Quorvel_timeplot",
            Format("%s - %d", ResourceText(IDS_TIMEPLOT_TITLE, "RQVWIN.DLL", language).c_str(), number));
    }

    Language language = Language::English;

    // As a user does, who clicks into the debug window first.
    void TypeInput(int row, const std::string& value) const {
        Activate(Watch());
        Type(row, value);
    }

    void Activate(HWND child) const { Ui(GetParent(child)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child)); }

    // Puts the plot in front, out from under the debug window, and gives its area's client rectangle.
    RECT BringForward(const Ui& plot) const {
        Activate(plot);
        SetWindowPos(plot, HWND_TOP, 0, Height(WindowRect(Watch())), 0, 0, SWP_NOSIZE);
        Program::Current().Settle();
        RECT client;
        GetClientRect(plot[IDC_TPLOT_AREA], &client);
        return client;
    }

    // Selects entries of a list that allows several, as Ctrl and a click do.
    static void SelectMany(const Ui& list, std::initializer_list<int> rows) {
        for (const int row : rows)
            list.Send(LB_SETSEL, TRUE, row);
        Ui(GetParent(list)).Command(GetDlgCtrlID(list), LBN_SELCHANGE);
    }

    // What the screen shows at a point of the plot area, which must be in front.
    static COLORREF PixelAt(const Ui& area, POINT point) {
        ClientToScreen(area, &point);
        const HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, point.x, point.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    // For a curve of 0..1 that was 1 in every second step, ending with 1, in a plot that is in front. The value 1 lies
    // on the top edge; had the plot missed a step, no vertex would be where it is looked for.
    static void ExpectTopAtEverySecondStep(const Ui& plot) {
        const Ui area = plot[IDC_TPLOT_AREA];
        RECT client;
        GetClientRect(area, &client);
        // The plot's ground, between the grid lines near the top.
        const COLORREF background = PixelAt(area, {client.right / 2 + 1, 2});
        const auto topAt = [&](int step) { return PixelAt(area, {client.right - 3 * step, 0}); };
        EXPECT_NE(topAt(2), background);
        EXPECT_EQ(topAt(4), topAt(2));
        EXPECT_NE(topAt(1), topAt(2));
        EXPECT_NE(topAt(3), topAt(2));
    }

    // Whether any pixel of a column of the plot area, which must be in front, has the colour.
    static bool ColumnHas(const Ui& area, int x, COLORREF colour) {
        RECT client;
        GetClientRect(area, &client);
        for (int y = 0; y < client.bottom; ++y) {
            if (PixelAt(area, {x, y}) == colour)
                return true;
        }
        return false;
    }
};

}  // namespace qv::test
