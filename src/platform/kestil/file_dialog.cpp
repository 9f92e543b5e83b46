#include "platform/kestil/file_dialog.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

#include "base/path.h"
#include "base/scope.h"
#include "platform/kestil/profile.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/kestil.h"

namespace qv {
namespace {

constexpr UINT kPatternOffset = 2;

struct Filter {
    std::string list;  // pairs of name and patterns, each ended by a zero
    std::string defaultExtension;
};

Filter LoadFilter(HINSTANCE resources, UINT id) {
    std::vector<std::string> names = Split(UtLoadString(resources, id), "|");
    std::vector<std::string> patterns = Split(UtLoadString(resources, id + kPatternOffset), "|");
    if (patterns.back() != "*.*") {
        names.push_back(UtLoadString(IDS_KESTIL_ALL_FILES));
        patterns.push_back("*.*");
    }
    Filter filter;
    for (size_t i = 0; i < names.size() && i < patterns.size(); ++i)
        filter.list += names[i] + '\0' + patterns[i] + '\0';
    if (const std::string extension = GetExtension(Split(patterns.front(), ";").front()); extension != "*")
        filter.defaultExtension = extension;
    return filter;
}

int CALLBACK SelectStartFolder(HWND dialog, UINT event, LPARAM, LPARAM folder) {
    if (event == BFFM_INITIALIZED)
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, folder);
    return 0;
}

}  // namespace

std::optional<std::string> SelectFile(const FileRequest& request) {
    const Filter filter = LoadFilter(request.resources, request.filterId);
    const std::string folder = request.folder.empty() ? DefaultGetDir(DirSlot::Projects) : request.folder;
    char path[MAX_PATH + 1] = {};
    if (request.name.find('*') == std::string::npos)
        request.name.copy(path, MAX_PATH);

    OPENFILENAMEA dialog{.lStructSize = sizeof dialog, .hwndOwner = request.owner};
    dialog.lpstrFilter = filter.list.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.lpstrDefExt = filter.defaultExtension.empty() ? nullptr : filter.defaultExtension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (request.save ? (request.askToOverwrite ? OFN_OVERWRITEPROMPT : 0) : OFN_FILEMUSTEXIST);
    const auto run = request.save ? GetSaveFileNameA : GetOpenFileNameA;
    const ModalOwnerScope modal(request.owner);
    if (run(&dialog))
        return path;
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME)
        return std::nullopt;
    // Windows shows nothing when the proposed name is no file name.
    path[0] = '\0';
    return run(&dialog) ? std::optional<std::string>(path) : std::nullopt;
}

std::optional<std::string> SelectFolder(HWND owner, const std::string& title, const std::string& folder) {
    const bool ole = SUCCEEDED(OleInitialize(nullptr));
    const ScopeExit endOle([ole] {
        if (ole)
            OleUninitialize();
    });
    BROWSEINFOA dialog{.hwndOwner = owner, .lpszTitle = title.c_str()};
    dialog.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    dialog.lpfn = SelectStartFolder;
    dialog.lParam = reinterpret_cast<LPARAM>(folder.c_str());
    const Unique<LPITEMIDLIST, CoTaskMemFree> chosen(SHBrowseForFolderA(&dialog));
    char path[MAX_PATH] = {};
    return chosen && SHGetPathFromIDListA(chosen.get(), path) ? std::optional<std::string>(path) : std::nullopt;
}

}  // namespace qv
