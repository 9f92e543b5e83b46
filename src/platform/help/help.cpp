#include "platform/help/help.h"

#include <shellapi.h>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace qv {
namespace {

// The shell opens files, not anchors, so each context has a page that forwards to its anchor: QVWIN\116.html.
std::string ForwardingPage(const std::string& helpFile, int context) {
    return Format("%s%s\\%d.html", GetPathName(helpFile).c_str(), GetNameWE(helpFile).c_str(), context);
}

// HTML files may belong to an editor, or to no program at all; web addresses always belong to the browser.
bool OpenInBrowser(HWND owner, const std::string& page) {
    SHELLEXECUTEINFOA request{.cbSize = sizeof request, .fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI};
    request.hwnd = owner;
    request.lpVerb = "open";
    request.lpFile = page.c_str();
    request.lpClass = "http";
    request.nShow = SW_SHOW;
    return ShellExecuteExA(&request) || ShellOpen(owner, page);
}

}  // namespace

bool ShellOpen(HWND owner, const std::string& file, const char* arguments) {
    constexpr INT_PTR kLastErrorCode = 32;
    const HINSTANCE result = ShellExecuteA(owner, "open", file.c_str(), arguments, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

HelpOpening OpenHelpPage(HWND owner, const std::string& helpFile, UINT command, int context) {
    if (command == HELP_QUIT)
        return {};
    std::string page = ForwardingPage(helpFile, context);
    if (command != HELP_CONTEXT || !FileExists(page))
        page = WithExtension(helpFile, "html");
    if (!FileExists(page))
        return {HelpResult::Missing, page};
    return {OpenInBrowser(owner, page) ? HelpResult::Opened : HelpResult::NotOpened, page};
}

}  // namespace qv
