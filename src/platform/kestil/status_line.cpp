#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "platform/kestil/frame.h"
#include "platform/kestil/frame_layout.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/kestil.h"

namespace qv {
namespace {

constexpr int kMargin = 6;

struct Field {
    StatusField id;
    int width;
    std::string text;
    COLORREF colour = 0;
};

// The window's text is that of the main field, for screen readers and other programs.
class StatusLine : public Window {
public:
    StatusField Add(int width) {
        fields_.push_back({++lastUserField_, width});
        Invalidate();
        return lastUserField_;
    }

    void Remove(StatusField id) {
        std::erase_if(fields_, [id](const Field& field) { return id > 0 && field.id == id; });
        Invalidate();
    }

    void Show(StatusField id, const std::string& text, COLORREF colour) {
        const auto field = std::ranges::find(fields_, id, &Field::id);
        if (field == fields_.end() || (field->text == text && field->colour == colour))
            return;
        field->text = text;
        field->colour = colour;
        if (id == kStatusMain)
            SetWindowTextA(window(), text.c_str());
        Invalidate();
        UpdateWindow(window());
    }

    struct Params {
        int mainWidth;
        int modeWidth;
    };
    explicit StatusLine(const Params& params)
        : fields_{{kStatusMain, params.mainWidth}, {kStatusMode, params.modeWidth}} {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: return Paint(BufferedPaintDc(window()));
        case SB_GETTEXTLENGTHA: return FieldText(wParam).size();
        case SB_GETTEXTA: return CopyFieldText(wParam, reinterpret_cast<char*>(lParam));
        default: return Default(message, wParam, lParam);
        }
    }

    // Each field answers as a part of a status bar would, from the left: the main field, the mode, then the
    // temporary ones. Screen readers and the tests read them so.
    std::string FieldText(WPARAM part) const { return part < fields_.size() ? fields_[part].text : std::string(); }

    LRESULT CopyFieldText(WPARAM part, char* buffer) const {
        const std::string text = FieldText(part);
        if (buffer)
            std::copy(text.c_str(), text.c_str() + text.size() + 1, buffer);
        return static_cast<LRESULT>(text.size());
    }

    LRESULT Paint(HDC dc) const {
        const RECT client = ClientRect(window());
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        const Selected font(dc, GetStockObject(DEFAULT_GUI_FONT));
        const Selected pen(dc, SolidPen(GetSysColor(COLOR_3DSHADOW)));
        DrawLine(dc, {0, 0}, {client.right, 0});

        // The main field takes the room that the others leave; a temporary field is never narrower than its text.
        std::vector<int> widths;
        int spare = client.right;
        for (const Field& field : fields_) {
            widths.push_back(std::max<int>(field.width, field.id > 0 ? TextSize(dc, field.text).cx + 2 * kMargin : 0));
            spare -= widths.back();
        }
        widths.front() = std::max(widths.front() / 2, widths.front() + spare);

        int left = 0;
        for (size_t i = 0; i < fields_.size(); left += widths[i++]) {
            if (i > 0)
                DrawLine(dc, {left, 4}, {left, client.bottom - 3});
            SetTextColor(dc, fields_[i].colour ? fields_[i].colour : GetSysColor(COLOR_BTNTEXT));
            DrawLabel(dc, fields_[i].text, {left + kMargin, 1, left + widths[i], client.bottom},
                      DT_VCENTER | DT_END_ELLIPSIS);
        }
        return 0;
    }

    std::vector<Field> fields_;
    StatusField lastUserField_ = 0;
};

HWND statusWindow = nullptr;

StatusLine* TheStatusLine() {
    return Window::From<StatusLine>(statusWindow);
}

int LineHeight() {
    constexpr int kPadding = 9;
    return TextHeight(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) + kPadding;
}

}  // namespace

void InitStatusLine(HWND frame, HWND mdiClient, int mainWidth, int modeWidth) {
    AttachFrame(frame, mdiClient);
    const StatusLine::Params params{mainWidth, modeWidth};
    statusWindow =
        CreateFurniture("Kestil_status", Window::Procedure<StatusLine>, IDC_ARROW, frame, LineHeight(), &params);
    SetFurniture(Furniture::StatusLine, statusWindow);
}

void DoneStatusLine() {
    DetachFrame();
    DestroyWindow(statusWindow);
    statusWindow = nullptr;
}

void SLShow(bool shown) {
    ShowFurniture(Furniture::StatusLine, shown);
}

void SLSetDefText(StatusField field, StatusText text) {
    SLSetResText(UtGetResInstance(), field, IDS_KESTIL_READY + static_cast<UINT>(text));
}

void SLSetResText(HINSTANCE resources, StatusField field, UINT stringId) {
    if (TheStatusLine())
        SLSetText(field, UtLoadString(resources, stringId));
}

void SLSetText(StatusField field, const std::string& text, COLORREF colour) {
    if (StatusLine* line = TheStatusLine())
        line->Show(field, text, colour);
}

StatusField SLCreateUsrField(int width) {
    return TheStatusLine() ? TheStatusLine()->Add(width) : 0;
}

void SLDestroyUsrField(StatusField field) {
    if (StatusLine* line = TheStatusLine())
        line->Remove(field);
}

}  // namespace qv
