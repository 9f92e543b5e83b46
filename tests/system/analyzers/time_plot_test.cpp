#include <windows.h>

#include "platform/win/geometry.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/time_plot.h"
#include "system/debug/debug_test.h"

namespace qv::test {
namespace {

class TimePlotTest : public DebugTest {
protected:
    Ui Plot(int number = 1) const {
        return Frame().Child("Quorvel_timeplot", Format("%s - %d", ResourceText(IDS_TIMEPLOT_TITLE).c_str(), number));
    }

    // As a user does, who clicks into the debug window first.
    void TypeInput(int row, const std::string& value) const {
        Activate(Watch());
        Type(row, value);
    }

    void Activate(HWND child) const { Ui(GetParent(child)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child)); }

    // What the screen shows at a point of the plot area, which must be in front.
    static COLORREF PixelAt(const Ui& area, POINT point) {
        ClientToScreen(area, &point);
        const HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, point.x, point.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }
};

TEST_F(TimePlotTest, EachTypedInputScrollsTheCurvesOneStep) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_INPUTS].Press();
    plot[IDC_TPLOT_OUTPUTS].Press();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"Alpha", "Beta", "Level"}));
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Selection(), 0);

    // Alpha is ten times Level and drawn on top; the newest sample lies on the right edge, one pixel out of sight.
    const char* const levels[] = {"1", "9", "1", "9", "1", "9", "1"};
    for (const char* level : levels)
        TypeInput(0, level);
    // Out from under the debug window.
    Activate(plot);
    SetWindowPos(plot, HWND_TOP, 0, Height(WindowRect(Watch())), 0, 0, SWP_NOSIZE);
    Program::Current().Settle();
    Screenshot("time_plot", Frame());
    const Ui area = plot[IDC_TPLOT_AREA];
    RECT client;
    GetClientRect(area, &client);
    const auto yOf = [&](double alpha) { return client.bottom - static_cast<int>(alpha / 100 * client.bottom); };
    const COLORREF background = PixelAt(area, {client.right / 2, client.bottom / 2 + 1});
    for (int step = 1; step < 6; ++step) {
        const double alpha = step % 2 ? 90 : 10;
        EXPECT_NE(PixelAt(area, {client.right - 3 * step, yOf(alpha)}), background) << step;
        EXPECT_EQ(PixelAt(area, {client.right - 3 * step, yOf(100 - alpha)}), background) << step;
    }
    Quit();
}

}  // namespace
}  // namespace qv::test
