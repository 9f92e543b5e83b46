#include <span>

#include "platform/kestil/frame.h"
#include "platform/kestil/frame_layout.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"

namespace qv {
namespace {

constexpr SIZE kPictureSize{20, 20};
constexpr int kBarHeight = 32;

// A button's texts are the string of its command's number: the tip, a line end, and the text for the status line.
struct Tool {
    int command;
    const char* picture;
    ToolState state = ToolState::Enabled;
};

constexpr Tool kFileTools[] = {
    {IDM_NEW, "TOOL_NEW"},   {IDM_WIZARD, "TOOL_WIZARD"},       {IDM_OPEN, "TOOL_OPEN"},
    {IDM_SAVE, "TOOL_SAVE"}, {IDM_REVISIONS, "TOOL_REVISIONS"},
};
constexpr Tool kEditTools[] = {
    {IDM_UNDO, "TOOL_UNDO", ToolState::Disabled},
    {IDM_PROPERTIES, "TOOL_PROPERTIES"},
};
constexpr Tool kObjectTools[] = {
    {IDM_NEWLV, "TOOL_VARIABLE"},
    {IDM_NEWRULEBLOCK, "TOOL_RULEBLOCK"},
    {IDM_NEWREMARK, "TOOL_REMARK"},
};
constexpr Tool kDebugTools[] = {
    {IDM_DEBUGINTERACTIVE, "TOOL_INTERACTIVE", ToolState::Disabled},
    {IDM_DEBUGFILE, "TOOL_FILEMODE", ToolState::Disabled},
    {IDM_DEBUGBATCH, "TOOL_BATCH", ToolState::Disabled},
    {IDM_DEBUGSERIAL, "TOOL_SERIAL", ToolState::Disabled},
};
constexpr Tool kAnalyzerTools[] = {
    {IDM_TRPLOT, "TOOL_TRANSFERPLOT", ToolState::Disabled},
    {IDM_PLOT3D, "TOOL_PLOT3D", ToolState::Disabled},
    {IDM_TIMEPLOT, "TOOL_TIMEPLOT", ToolState::Disabled},
    {IDM_RULEANALYZER, "TOOL_RULEANALYZER", ToolState::Disabled},
    {IDM_RULESTATISTICS, "TOOL_STATISTICS", ToolState::Disabled},
};
constexpr Tool kAddonTools[] = {{IDM_ADDON, "TOOL_ADDON"}};
constexpr Tool kCompileTools[] = {
    {CMD_GEN_C, "TOOL_COMPILE_C"},
    {CMD_GEN_RUNTIME, "TOOL_COMPILE_RUNTIME"},
    {CMD_GEN_COBOL, "TOOL_COMPILE_COBOL"},
};

enum class ToolText { Tip, Status };

std::string TextOf(int command, ToolText which) {
    return Split(UtLoadString(command), "\n").at(static_cast<size_t>(which));
}

// Holds the tool-bar control, gives it its background and hears its notifications.
class ToolBar : public Window {
public:
    void AddGroup(std::span<const Tool> tools) {
        if (Send(TB_BUTTONCOUNT) > 0)
            AddButton({.fsStyle = BTNS_SEP});
        for (const Tool& tool : tools) {
            AddPicture(greyPictures_.get(), (std::string(tool.picture) + "_GRAY").c_str());
            AddButton({.iBitmap = AddPicture(pictures_.get(), tool.picture), .idCommand = tool.command, .iString = -1});
            SetState(tool.command, tool.state);
        }
    }

    void SetState(int command, ToolState state) const {
        Send(TB_ENABLEBUTTON, command, state != ToolState::Disabled && state != ToolState::Locked);
        if (state != ToolState::Disabled && state != ToolState::Enabled)
            Send(TB_CHECKBUTTON, command, state == ToolState::Active);
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE: return Create();
        case WM_SIZE: PlaceWindow(control_, {2, 2, LOWORD(lParam), kBarHeight - 2}); return 0;
        case WM_PAINT: return Paint(PaintDc(window()));
        // With lParam 0, as from the menu: some commands take lParam for their object or their owner.
        case WM_COMMAND: return PostMessageA(GetParent(window()), WM_COMMAND, LOWORD(wParam), 0);
        case WM_NOTIFYFORMAT: return NFR_ANSI;
        case WM_NOTIFY: return Notify(*reinterpret_cast<NMHDR*>(lParam));
        default: return Default(message, wParam, lParam);
        }
    }

    LRESULT Create() {
        constexpr DWORD kStyle =
            WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN;
        control_ = UtCreateWindow(TOOLBARCLASSNAMEA, "", kStyle, {}, window());
        Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
        Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pictures_.get()));
        Send(TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(greyPictures_.get()));
        return 0;
    }

    LRESULT Paint(HDC dc) const {
        const RECT client = ClientRect(window());
        FillSolid(dc, {0, client.bottom - 1, client.right, client.bottom}, GetSysColor(COLOR_3DSHADOW));
        return 0;
    }

    LRESULT Notify(NMHDR& header) const {
        if (header.code == TBN_GETINFOTIPA) {
            const auto& tip = reinterpret_cast<NMTBGETINFOTIPA&>(header);
            lstrcpynA(tip.pszText, TextOf(tip.iItem, ToolText::Tip).c_str(), tip.cchTextMax);
        } else if (header.code == TBN_HOTITEMCHANGE) {
            const auto& hot = reinterpret_cast<NMTBHOTITEM&>(header);
            if (hot.dwFlags & HICF_LEAVING || hot.idNew == 0)
                SLSetDefText();
            else
                SLSetText(kStatusMain, TextOf(hot.idNew, ToolText::Status));
        }
        return 0;
    }

    void AddButton(const TBBUTTON& button) const { Send(TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button)); }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(control_, message, wParam, lParam);
    }

    HWND control_ = nullptr;
    UniqueImageList pictures_ = CreateImageList(kPictureSize);
    UniqueImageList greyPictures_ = CreateImageList(kPictureSize);
};

HWND toolBarWindow = nullptr;

ToolBar* TheToolBar() {
    return Window::From<ToolBar>(toolBarWindow);
}

}  // namespace

void CreateToolBar(HWND frame, HMODULE addon) {
    InitCommonControls();
    toolBarWindow = CreateFurniture("Kestil_toolbar", Window::Procedure<ToolBar>, IDC_ARROW, frame, kBarHeight);
    for (const std::span<const Tool> group : std::initializer_list<std::span<const Tool>>{
             kFileTools, kEditTools, kObjectTools, kDebugTools, kAnalyzerTools})
        TheToolBar()->AddGroup(group);
    if (addon)
        TheToolBar()->AddGroup(kAddonTools);
    SetFurniture(Furniture::ToolBar, toolBarWindow);
}

void DestroyToolBar() {
    SetFurniture(Furniture::ToolBar, nullptr);
    DestroyWindow(toolBarWindow);
    toolBarWindow = nullptr;
}

void ShowToolBar(bool shown) {
    ShowFurniture(Furniture::ToolBar, shown);
}

void SetToolBarInfo(int command, ToolState state) {
    if (const ToolBar* bar = TheToolBar())
        bar->SetState(command, state);
}

void SetToolBarCompile() {
    if (!TheToolBar())
        return;
    std::vector<Tool> offered;
    for (const Tool& tool : kCompileTools) {
        const UINT item = GetMenuState(GetMenu(GetParent(toolBarWindow)), tool.command, MF_BYCOMMAND);
        if (item != static_cast<UINT>(-1))
            offered.push_back(
                {tool.command, tool.picture, item & MF_GRAYED ? ToolState::Disabled : ToolState::Enabled});
    }
    TheToolBar()->AddGroup(offered);
}

}  // namespace qv
