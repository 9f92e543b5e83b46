#include "engine/support/about_box.h"

#include <memory>

#include "engine/support/support.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/picture.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// The picture and the title, which both uses of the template share.
class TitlePage : public Dialog {
public:
    explicit TitlePage(std::string title) : Dialog("ABOUT"), title_(std::move(title)) {}

protected:
    bool OnInit() override {
        LOGFONTA font = {};
        GetObjectA(FontOf(window()), sizeof font, &font);
        font.lfHeight = font.lfHeight * 3 / 2;
        font.lfWeight = FW_BOLD;
        titleFont_.reset(CreateFontIndirectA(&font));
        SetFont(Item(IDC_ABOUT_TITLE), titleFont_.get());
        SetText(IDC_ABOUT_TITLE, title_);
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message != WM_DRAWITEM)
            return std::nullopt;
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        FillSolid(item.hDC, item.rcItem, GetSysColor(COLOR_BTNFACE));
        DrawPictureCentred(item.hDC, picture_.get(), item.rcItem);
        return TRUE;
    }

private:
    std::string title_;
    UniqueFont titleFont_;
    UniqueBitmap picture_ = UtLoadBitmap("BMP_ABOUT");
};

class AboutBox final : public TitlePage {
public:
    AboutBox(std::string title, bool (*writeInformation)())
        : TitlePage(std::move(title)), writeInformation_(writeInformation) {}

private:
    bool OnCommand(int id, int notification) override {
        if (id != IDC_ABOUT_INFO)
            return TitlePage::OnCommand(id, notification);
        if (!writeInformation_())
            MessageBeep(MB_ICONHAND);
        return true;
    }

    bool (*writeInformation_)();
};

class StartPicture final : public TitlePage {
public:
    using TitlePage::TitlePage;

private:
    bool OnInit() override {
        TitlePage::OnInit();
        Show(IDOK, false);
        Show(IDC_ABOUT_INFO, false);
        Show(IDC_ABOUT_STARTING, true);
        TakeOffFrame();
        return false;
    }

    // Leaves a bordered popup that is neither in the task bar nor ever takes the keyboard.
    void TakeOffFrame() {
        const RECT rect = MapRect(window(), nullptr, ClientRect(window()));
        SetWindowLongA(window(), GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_BORDER));
        SetWindowLongA(window(), GWL_EXSTYLE, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
        SetWindowPos(window(), nullptr, rect.left, rect.top, Width(rect), Height(rect),
                     SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_TIMER && message != WM_LBUTTONDOWN)
            return TitlePage::OnMessage(message, wParam, lParam);
        DestroyWindow(window());
        return 0;
    }

    bool OnCommand(int, int) override { return true; }
};

std::unique_ptr<StartPicture> startPicture;

}  // namespace

void SuppShowAboutBox(const std::string& title, bool (*writeInformation)()) {
    AboutBox(title, writeInformation).RunModal(SuppGetOwnerWindow());
}

void SuppShowCredits() {
    Dialog("VIP").RunModal(SuppGetOwnerWindow());
}

void SuppShowStartPicture(const std::string& title) {
    startPicture = std::make_unique<StartPicture>(title);
    const HWND window = startPicture->CreateModeless(nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // No message loop runs yet.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void SuppEndStartPicture(unsigned afterMilliseconds) {
    if (!startPicture || !startPicture->window())
        return;
    // Only now does it go on top, ahead of the frame: until here it could have hidden a box about a failed start.
    SetWindowPos(startPicture->window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetTimer(startPicture->window(), 1, afterMilliseconds, nullptr);
}

}  // namespace qv
