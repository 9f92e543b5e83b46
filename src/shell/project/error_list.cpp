/*
 * Collects findings in a sorted list box inside an MDI child window. The first line opens the
 * window, and a file-wide handle, set on creation and cleared on destruction, tells whether it
 * exists. Each line travels with a separate sort key, and the window keeps the keys in step with
 * the list box. Drawing is paused from the first line of a burst until a message posted to the
 * window itself is handled.
 */
#include "shell/project/error_list.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/project_file.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kListId = 1;
constexpr UINT kBurstEnded = WM_APP;

// Null while no list is open; the window's own messages set and clear it.
HWND errorList = nullptr;

class ErrorList : public Window {
public:
    // The lines stand in the order of their keys, compared as a sorted list box compares its texts.
    void Add(const std::string& line, std::string key) {
        // Lines come in bursts of up to thousands, and drawing after each one would take many seconds.
        if (!burst_) {
            // The posted message waits in the queue until the running code gets back to a message
            // loop, so one pause covers all lines added before that.
            burst_.emplace(list_);
            PostMessageA(window(), kBurstEnded, 0, 0);
        }
        extent_ = std::max(extent_, ErrListMeasure(line));
        // upper_bound puts a line behind those with an equal key, so several findings for the same
        // line of the file stay in the order they came. The comparison ignores case.
        const auto place = std::ranges::upper_bound(
            keys_, key, [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
        // The index must be taken before keys_ grows, because inserting into the vector
        // invalidates the iterator. Both insertions use the same position; otherwise later lines
        // would land in the wrong place.
        ItemList(list_).Insert(static_cast<int>(place - keys_.begin()), line);
        keys_.insert(place, std::move(key));
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE: CreateList(); return 0;
        case WM_SETFOCUS: SetFocus(list_); return 0;
        // Goes on to the default handling as well, since an MDI child's default procedure needs to
        // see WM_SIZE.
        case WM_SIZE: MoveWindow(list_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); break;
        case kBurstEnded: ShowNewLines(); return 0;
        case WM_DESTROY:
            // A parent receives WM_DESTROY before its children are destroyed, so the pause can
            // still end on a living list box.
            burst_.reset();
            errorList = nullptr;
            break;
        default: break;
        }
        return Default(message, wParam, lParam);
    }

    void CreateList() {
        // Not LBS_SORT: as texts, line 10000 would come before line 2000.
        constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        errorList = window();
        list_ = UtCreateWindow("LISTBOX", "", kStyle, {}, window(), kListId);
        SetFont(list_, PrefGetFont(PREF_FONTNORMAL));
    }

    void ShowNewLines() {
        // Drawing resumes first, then the scroll width is set once for the whole burst. extent_
        // never shrinks.
        burst_.reset();
        SendMessageA(list_, LB_SETHORIZONTALEXTENT, extent_, 0);
    }

    // Has to measure with the font that CreateList gave the list box, or the scroll width would
    // not match. One average character is added as a margin.
    int ErrListMeasure(const std::string& line) const {
        const ClientDc dc(list_);
        const Selected font(dc, PrefGetFont(PREF_FONTNORMAL));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        return TextSize(dc, line).cx + metrics.tmAveCharWidth;
    }

    HWND list_ = nullptr;
    std::vector<std::string> keys_;  // one for each line of the list box, in its order
    int extent_ = 0;
    std::optional<RedrawPause> burst_;
};

void ErrListOpen() {
    if (const HWND child = CreateMdiChild(AppMdiClient(), kErrorListClass, UtLoadString(IDS_ERROR_LIST_TITLE)))
        ActivateMdiChild(child);
}

void AddLine(const std::string& line, std::string key) {
    if (!errorList)
        ErrListOpen();
    // Tested again because opening may have failed; the line is then dropped.
    if (ErrorList* list = Window::From<ErrorList>(errorList))
        list->Add(line, std::move(key));
}

}  // namespace

void ErrListAddLine(unsigned line, unsigned messageId, const std::vector<std::string>& arguments) {
    if (messageId == 0)
        return;
    const std::string prefix = UtLoadString(IDS_ERROR_LIST_LINE);
    const std::string message = UtFormatString(messageId, {arguments.begin(), arguments.end()});
    // Four digits keep the lines in line order only up to line 9999, so the key has ten.
    AddLine(Format("%s %04u: %s", prefix.c_str(), line, message.c_str()),
            Format("%s %010u: %s", prefix.c_str(), line, message.c_str()));
}

void ErrListAddMessage(bool isError, unsigned messageId) {
    if (messageId == 0)
        return;
    const std::string line =
        UtLoadString(isError ? IDS_ERROR_LIST_ERROR : IDS_ERROR_LIST_WARNING) + " " + UtLoadString(messageId);
    // The text is its own key, so these messages sort among the numbered lines by their wording.
    AddLine(line, line);
}

void ErrListClose() {
    if (errorList)
        SendMessageA(errorList, WM_CLOSE, 0, 0);
}

bool ErrListIsClosed() {
    return errorList == nullptr;
}

LRESULT CALLBACK ErrListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<ErrorList>(window, message, wParam, lParam);
}

}  // namespace qv
