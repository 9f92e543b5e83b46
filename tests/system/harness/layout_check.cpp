/*
 * Examines the child windows of a live window and returns a sentence for each fault: text that
 * does not fit, a control outside its dialog, or two that overlap. LayoutFaults selects a font
 * into a screen device context and lets Inspect walk the dialog, going down into the pages of a
 * sheet. HiddenChildren makes a simpler check of position and overlap against a visible area.
 * Bounds are compared in the coordinates of the parent, and an empty list means that nothing was
 * found.
 */
#include "system/harness/layout_check.h"

#include "base/text.h"
#include "platform/win/gdi.h"

namespace qv::test {
namespace {

// Room that a control keeps for itself beside its text: the box of a check box or radio button and the gap after
// it, the frame of a push button, the indent of a group box's title.
constexpr int kCheckMarkRoom = 16;
constexpr int kPushFrameRoom = 6;
constexpr int kGroupTitleRoom = 12;
constexpr int kShellFontPoints = 8;

std::string TextOf(HWND window) {
    // WM_GETTEXT, unlike GetWindowText, also reaches the controls of another process.
    const auto length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    // One byte more than the length, for the closing zero. WM_GETTEXT returns the count without
    // it, and the text is cut to that: "Open" needs five bytes and ends up with four.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

LONG StyleOf(HWND window) {
    return GetWindowLongA(window, GWL_STYLE);
}

// Gives -1 for other classes, because 0 is already a real type, SS_LEFT.
LONG StaticType(HWND control) {
    return ClassOf(control) == "Static" ? StyleOf(control) & SS_TYPEMASK : -1;
}

// A group box encloses others; a picture marks a step or a state, and a wizard shows one of several in one place.
bool EnclosesOrMarks(HWND control) {
    // What is named here is left out of the search for overlaps only; its text and its position
    // are still checked.
    const std::string kind = ClassOf(control);
    if (kind == "Button")
        return (StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX;
    // A sheet's tabs enclose its page.
    return kind == "SysTabControl32" || kind == "#32770" || StaticType(control) == SS_ICON ||
           StaticType(control) == SS_BITMAP;
}

// A rule across a wizard runs from edge to edge, and Windows gives its line a pixel more on either side.
bool IsRule(HWND control) {
    return StaticType(control) == SS_ETCHEDHORZ || StaticType(control) == SS_ETCHEDVERT;
}

RECT BoundsIn(HWND control, HWND dialog) {
    RECT bounds;
    GetWindowRect(control, &bounds);
    // A RECT is passed as two points, and the null window stands for the screen.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

std::string Describe(HWND control) {
    return Format("control %d \"%s\"", GetDlgCtrlID(control), TextOf(control).c_str());
}

// What of the control's text cannot be seen: empty when it all fits.
std::string Clipping(HWND control, HDC dc) {
    const std::string text = TextOf(control);
    const std::string kind = ClassOf(control);
    if (text.empty() || (kind != "Static" && kind != "Button"))
        return {};
    const LONG style = StyleOf(control);
    RECT area;
    GetClientRect(control, &area);
    // DT_CALCRECT measures the text without drawing it.
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    int width = area.right;
    bool wraps = false;
    if (kind == "Static") {
        const LONG type = style & SS_TYPEMASK;
        // Types that show no plain text have nothing to measure, and a text with an ellipsis style
        // is meant to be shortened.
        if ((type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP &&
             type != SS_SIMPLE) ||
            (style & (SS_ENDELLIPSIS | SS_PATHELLIPSIS | SS_WORDELLIPSIS)))
            return {};
        wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
        // Without this style an ampersand only underlines the next character and takes no width,
        // so "&Open" is measured as "Open".
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
    } else {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: width -= kPushFrameRoom; break;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
        case BS_3STATE:
        // A check box or radio button that looks like a push button has no box beside its text, so
        // it loses 6 pixels and not 16.
        case BS_AUTO3STATE: width -= (style & BS_PUSHLIKE) ? kPushFrameRoom : kCheckMarkRoom; break;
        case BS_GROUPBOX: width -= kGroupTitleRoom; break;
        default: return {};
        }
        wraps = (style & BS_MULTILINE) != 0;
    }
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    if (wraps && text.find('\n') == text.npos && area.bottom < 2 * metrics.tmHeight)
        wraps = false;  // one line high: what wraps is lost
    // A control narrower than its reserved room gives a negative width, 10 - 16 = -6. The
    // rectangle gets at least 1 pixel, while the comparison below uses the real value and reports
    // the fault.
    RECT needed{0, 0, std::max(width, 1), 0};
    DrawTextA(dc, text.c_str(), -1, &needed, format | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    // When the text wraps, the rectangle only grows past its width for a single word that is too
    // long. A check box 100 pixels wide leaves 84, so a label of 90 is reported.
    if (needed.right > width)
        return Format("%s needs %ld pixels across, has %d", Describe(control).c_str(), needed.right, width);
    if (wraps && needed.bottom > area.bottom)
        return Format("%s needs %ld pixels down, has %ld", Describe(control).c_str(), needed.bottom, area.bottom);
    return {};
}

void Inspect(HWND dialog, HDC dc, const LayoutRules& rules, std::vector<std::string>& faults) {
    RECT client;
    GetClientRect(dialog, &client);
    std::vector<std::pair<HWND, RECT>> placed;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const RECT bounds = BoundsIn(control, dialog);
        // IsWindowVisible also asks the parents, so the dialog itself must be shown; in a hidden
        // one every control would be passed over.
        if (!IsWindowVisible(control) || bounds.right <= bounds.left || bounds.bottom <= bounds.top)
            continue;
        if (!rules.controlsPlaceThemselves && !IsRule(control) &&
            (bounds.left < 0 || bounds.top < 0 || bounds.right > client.right || bounds.bottom > client.bottom))
            faults.push_back(Format("%s stands outside its dialog: %ld, %ld to %ld, %ld in %ld, %ld",
                                    Describe(control).c_str(), bounds.left, bounds.top, bounds.right, bounds.bottom,
                                    client.right, client.bottom));
        if (std::string clipped = Clipping(control, dc); !clipped.empty())
            faults.push_back(clipped);
        // A page is measured against its own client area, and its faults join the same list.
        if (ClassOf(control) == "#32770")
            Inspect(control, dc, rules, faults);  // a page of a sheet
        if (!EnclosesOrMarks(control))
            placed.emplace_back(control, bounds);
    }
    // Where controls place themselves or share a spot in turn, overlaps are no fault.
    if (rules.controlsPlaceThemselves || rules.controlsTakeTurns)
        return;
    // Each pair is compared once. Controls that merely touch do not count: one ending at 50 and
    // the next starting at 50 have no common area.
    for (size_t first = 0; first < placed.size(); ++first) {
        for (size_t second = first + 1; second < placed.size(); ++second) {
            RECT common;
            if (IntersectRect(&common, &placed[first].second, &placed[second].second))
                faults.push_back(Describe(placed[first].first) + " covers " + Describe(placed[second].first));
        }
    }
}

std::string DescribeWindow(HWND window, const RECT& bounds) {
    return Format("%s \"%s\" at %ld, %ld to %ld, %ld", ClassOf(window).c_str(), TextOf(window).c_str(), bounds.left,
                  bounds.top, bounds.right, bounds.bottom);
}

}  // namespace

std::vector<std::string> HiddenChildren(HWND window, HWND view) {
    // Without a separate view, the children are held against the client area of their own parent.
    if (!view)
        view = window;
    RECT area;
    GetClientRect(view, &area);
    MapWindowPoints(view, window, reinterpret_cast<POINT*>(&area), 2);
    std::vector<std::string> faults;
    std::vector<std::pair<HWND, RECT>> shown;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT bounds = BoundsIn(child, window);
        if (!IsWindowVisible(child) || IsRectEmpty(&bounds))
            continue;
        RECT seen;
        // The common part equals the bounds only if the child lies wholly in view. With a view
        // from 0 to 200, a child from 150 to 220 keeps 150 to 200 and is reported.
        if (!IntersectRect(&seen, &bounds, &area) || !EqualRect(&seen, &bounds))
            faults.push_back(Format("%s reaches outside the view of %ld, %ld to %ld, %ld",
                                    DescribeWindow(child, bounds).c_str(), area.left, area.top, area.right,
                                    area.bottom));
        // Windows lists children from the top of the stacking order down, so the one met earlier
        // is the one that covers.
        for (const auto& [other, otherBounds] : shown) {
            RECT common;
            if (IntersectRect(&common, &otherBounds, &bounds))
                faults.push_back(DescribeWindow(other, otherBounds) + " covers " + DescribeWindow(child, bounds));
        }
        shown.emplace_back(child, bounds);
    }
    return faults;
}

UniqueFont ShellDialogFont() {
    ClientDc screen(nullptr);
    // A negative height asks for the height of the characters, not of the whole line. At 96 dots
    // per inch, 8 points give 8 * 96 / 72, rounded to 11.
    const LOGFONTA shellFont{-MulDiv(kShellFontPoints, GetDeviceCaps(screen, LOGPIXELSY), 72),
                             0,
                             0,
                             0,
                             FW_NORMAL,
                             0,
                             0,
                             0,
                             DEFAULT_CHARSET,
                             0,
                             0,
                             0,
                             0,
                             "MS Shell Dlg 2"};
    return UniqueFont(CreateFontIndirectA(&shellFont));
}

std::vector<std::string> LayoutFaults(HWND dialog, const LayoutRules& rules) {
    // The temporary font lives until the whole expression is done, so it outlasts the measuring.
    return LayoutFaults(dialog, ShellDialogFont().get(), rules);
}

std::vector<std::string> LayoutFaults(HWND dialog, HFONT font, const LayoutRules& rules) {
    ClientDc screen(nullptr);
    // The font must be the one the dialog shows, or the widths mean nothing. Declared after the
    // device context, the selection ends before the context is released.
    const Selected chosen(screen, font);
    std::vector<std::string> faults;
    Inspect(dialog, screen, rules, faults);
    return faults;
}

}  // namespace qv::test
