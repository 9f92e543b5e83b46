/*
 * Shows the maker's pages from the product CD or from the web. Both ways turn a menu command into
 * a file name through one table, in the language of the preferences. The CD way hands the page to
 * the shell and tries two folders. The web way looks up the program registered for web pages and
 * starts it with the full address. Where a step fails, the user gets a message box owned by the
 * frame.
 */
#include "shell/app/help_commands.h"

#include <windows.h>

#include <algorithm>

#include "platform/help/help.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

struct Page {
    int command;
    const char* english;
    const char* german;
};

constexpr Page kPages[] = {
    {IDM_LOCALSUPPORT, "e_qvedsp.htm", "d_qvedsp.htm"}, {IDM_LOCALINDEX, "index.htm", "d_index.htm"},
    {IDM_WEBHOME, "index.htm", "d_index.htm"},          {IDM_WEBSUPPORT, "e_qvedsp.htm", "d_qvedsp.htm"},
    {IDM_WEBNEWS, "e_news.htm", "d_news.htm"},          {IDM_WEBNOTES, "e_apnote.htm", "d_apnote.htm"},
    {IDM_WEBDEMOS, "e_demo.htm", "d_demo.htm"},
};

// The command must be one of those in kPages, because the result of the search is used without a
// check for the end of the table.
std::string PageOf(int command) {
    const Page& page = *std::ranges::find(kPages, command, &Page::command);
    return PrefGetLanguage() == Language::German ? page.german : page.english;
}

std::optional<std::string> FindBrowser() {
    const auto fileClass = ReadRegistryText(HKEY_CLASSES_ROOT, ".htm", "");
    const auto commandLine =
        fileClass ? ReadRegistryText(HKEY_CLASSES_ROOT, *fileClass + "\\shell\\open\\command", "") : std::nullopt;
    if (!commandLine)
        return std::nullopt;
    constexpr std::string_view kExtension = ".exe";
    std::string program = ToLower(*commandLine);
    // Cuts off the arguments: "C:\Web\Browse.exe" -url "%1" in quotes becomes c:\web\browse.exe
    // once the quotes are gone too.
    if (const std::size_t end = program.find(kExtension); end != std::string::npos)
        program.resize(end + kExtension.size());
    std::erase(program, '"');
    return program;
}

}  // namespace

std::optional<std::string> FindCdDrive() {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string drive{letter, ':'};
        // GetDriveTypeA wants the root folder, such as "d:\", while callers get the bare "d:" to
        // put a path behind it.
        if (GetDriveTypeA((drive + '\\').c_str()) == DRIVE_CDROM)
            return drive;
    }
    return std::nullopt;
}

void ShowLocalPage(int command) {
    // Without a CD drive the shell is still tried with z:, so the message has a full path to name.
    const std::string drive = FindCdDrive().value_or("z:");
    const std::string page = "\\www\\" + PageOf(command);
    const std::string otherPlace = drive + "\\fuzzy" + page;
    if (!ShellOpen(AppFrame(), drive + page) && !ShellOpen(AppFrame(), otherPlace))
        ShowInformation(AppFrame(), IDS_PAGE_NOT_FOUND, {otherPlace});
}

void ShowWebPage(int command) {
    const std::string& site = PrefEdit().webAddress;
    if (site.empty())
        return ShowInformation(AppFrame(), IDS_NO_WEB_ADDRESS);
    const auto browser = FindBrowser();
    if (!browser)
        return ShowInformation(AppFrame(), IDS_NO_BROWSER);
    const std::string url = site + (site.ends_with('/') ? "" : "/") + PageOf(command);
    if (!ShellOpen(AppFrame(), *browser, url.c_str()))
        ShowInformation(AppFrame(), IDS_BROWSER_NOT_STARTED, {*browser, url});
}

}  // namespace qv
