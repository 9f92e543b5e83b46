#include "platform/help/help.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace qv {
namespace {

// The shell drops the anchor of a file URL, so the browser is given the URL itself.
bool OpenAtAnchor(HWND owner, const std::string& page, int context) {
    char browser[MAX_PATH];
    char url[3 * MAX_PATH + 16];
    DWORD browserSize = sizeof browser;
    DWORD urlSize = sizeof url;
    return AssocQueryStringA(0, ASSOCSTR_EXECUTABLE, "http", "open", browser, &browserSize) == S_OK &&
           UrlCreateFromPathA(page.c_str(), url, &urlSize, 0) == S_OK &&
           ShellOpen(owner, browser, Format("\"%s#%d\"", url, context).c_str());
}

}  // namespace

bool ShellOpen(HWND owner, const std::string& file, const char* arguments) {
    constexpr INT_PTR kLastErrorCode = 32;
    const HINSTANCE result = ShellExecuteA(owner, "open", file.c_str(), arguments, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

bool UtWinHelp(HWND owner, const std::string& helpFile, UINT command, int context) {
    if (command == HELP_QUIT)
        return true;
    const std::string page = WithExtension(helpFile, "html");
    if (FileExists(page) && ((command == HELP_CONTEXT && OpenAtAnchor(owner, page, context)) || ShellOpen(owner, page)))
        return true;
    MessageBeep(MB_OK);
    return false;
}

}  // namespace qv
