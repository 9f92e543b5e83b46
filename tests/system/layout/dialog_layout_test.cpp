// Every dialog template of every resource library, in English and in German, laid out as Windows lays it out: no
// text may be cut off, no control may stand outside its dialog, and no two controls may cover each other. Each
// dialog, and each page of a wizard, leaves a screenshot in build/screenshots, layout_<library>_<dialog>_<language>.png
// or layout_<library>_<wizard>_page<number>_<language>.png, to be looked at.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/text.h"
#include "platform/win/gdi.h"
#include "system/harness/layout_check.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

constexpr const char* kLibraries[] = {"RQVWIN.DLL", "REXECUTE.DLL", "RPENDREL.DLL", "RKESTIL.DLL", "RSCRIVAN.DLL"};

constexpr int kQuietPolls = 5;
constexpr DWORD kPollMilliseconds = 10;

// Their windows place and size these controls themselves.
const std::set<std::string> kLaidOutByTheirWindows = {"EDITLV", "MATRIX"};
// These hold controls that take turns in one place: the fields of a crisp or a fuzzy variable, the start message in
// place of the buttons. A wizard's pages are looked at one by one.
const std::set<std::string> kTakingTurns = {"LV2_RANGE", "ABOUT"};

// The checks of the program's dialogs measure in a shell font of their own, which must be the one Windows chooses.
void ExpectShellFont(HFONT chosen) {
    const UniqueFont own = ShellDialogFont();
    const auto metrics = [](HFONT font) {
        ClientDc screen(nullptr);
        const Selected selected(screen, font);
        TEXTMETRICA measured{};
        GetTextMetricsA(screen, &measured);
        return std::pair{measured.tmHeight, measured.tmAveCharWidth};
    };
    EXPECT_EQ(metrics(own.get()), metrics(chosen));
}

// Reads a dialog template, as far as this test needs it: the style and the class of each control.
class TemplateReader {
public:
    explicit TemplateReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    uint16_t Word() {
        const uint16_t value = static_cast<uint16_t>(bytes_.at(at_) | bytes_.at(at_ + 1) << 8);
        at_ += 2;
        return value;
    }
    uint32_t Dword() { return Word() | uint32_t{Word()} << 16; }
    void Skip(size_t count) { at_ += count; }
    void Align() { at_ = (at_ + 3) & ~size_t{3}; }
    size_t Offset() const { return at_; }
    // A string or an ordinal; an ordinal gives "#<number>".
    std::string NameOrOrdinal() {
        if (Word() == 0xFFFF)
            return "#" + std::to_string(Word());
        at_ -= 2;
        return Text();
    }
    std::string Text() {
        std::string text;
        while (const uint16_t unit = Word())
            text += unit < 0x80 ? static_cast<char>(unit) : '?';
        return text;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

struct Template {
    std::vector<uint8_t> bytes;
    size_t styleOffset = 0;
    std::vector<std::string> classes;  // of the controls, in their order
};

Template ReadTemplate(HMODULE library, const char* name) {
    const HRSRC found = FindResourceA(library, name, MAKEINTRESOURCEA(5));  // RT_DIALOG
    const auto* start = static_cast<const uint8_t*>(LockResource(LoadResource(library, found)));
    Template result{{start, start + SizeofResource(library, found)}};
    TemplateReader reader(result.bytes);
    EXPECT_EQ(reader.Word(), 1) << "not an extended template";
    EXPECT_EQ(reader.Word(), 0xFFFF) << "not an extended template";
    reader.Skip(8);  // help id, extended style
    result.styleOffset = reader.Offset();
    const uint32_t style = reader.Dword();
    const int count = reader.Word();
    reader.Skip(8);  // place and size
    reader.NameOrOrdinal();
    reader.NameOrOrdinal();
    reader.Text();
    if (style & DS_SETFONT) {
        reader.Skip(6);
        reader.Text();
    }
    for (int control = 0; control < count; ++control) {
        reader.Align();
        reader.Skip(12 + 8 + 4);  // help id, extended style, style, place and size, id
        result.classes.push_back(reader.NameOrOrdinal());
        reader.NameOrOrdinal();
        reader.Skip(reader.Word());
    }
    return result;
}

std::vector<std::string> DialogNames(HMODULE library) {
    std::vector<std::string> names;
    EnumResourceNamesA(
        library, MAKEINTRESOURCEA(5),
        [](HMODULE, LPCSTR, LPSTR name, LONG_PTR list) {
            reinterpret_cast<std::vector<std::string>*>(list)->push_back(
                IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(name)) : name);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    return names;
}

// The program's own window classes stand in the template by name; here they are grey boxes.
void RegisterStandIns(const std::vector<std::string>& classes) {
    for (const std::string& name : classes) {
        WNDCLASSA known{};
        if (name.starts_with("#") || GetClassInfoA(nullptr, name.c_str(), &known) ||
            GetClassInfoA(GetModuleHandleA(nullptr), name.c_str(), &known))
            continue;
        const WNDCLASSA standIn{.lpfnWndProc = DefWindowProcA,
                                .hInstance = GetModuleHandleA(nullptr),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNSHADOW),
                                .lpszClassName = name.c_str()};
        RegisterClassA(&standIn);
    }
}

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT area;
        GetClientRect(window, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The files of a folder of the sources and of its subfolders that match the pattern, such as "*.cpp".
void CollectFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& files) {
    WIN32_FIND_DATAA found;
    for (const std::string& wanted : {pattern, std::string("*")}) {
        HANDLE search = FindFirstFileA((folder + "\\" + wanted).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do {
            const std::string name = found.cFileName;
            const bool isFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
            if (wanted == pattern && !isFolder)
                files.push_back(folder + "\\" + name);
            else if (wanted != pattern && isFolder && name != "." && name != "..")
                CollectFiles(folder + "\\" + name, pattern, files);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
}

std::string ReadSources(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> files;
    CollectFiles(folder, pattern, files);
    std::string text;
    for (const std::string& file : files)
        text += ReadWholeFile(file).value_or("");
    return text;
}

// A wizard that holds all its pages in one template, as its window's table gives them.
struct WizardPageRange {
    int first;
    int last;
    UINT description;
};
struct Wizard {
    int descriptionControl;
    std::vector<WizardPageRange> pages;
};

std::map<std::string, Wizard> ReadWizards() {
    std::map<std::string, int> values;
    const std::string ids = ReadSources("src\\resources\\ids", "*.h");
    const std::regex define(R"(#define (\w+) +\(?(-?\d+)\)?)");
    for (std::sregex_iterator it(ids.begin(), ids.end(), define), end; it != end; ++it)
        values[(*it)[1]] = std::stoi((*it)[2]);
    std::vector<std::string> files;
    CollectFiles("src", "*.cpp", files);
    std::map<std::string, Wizard> wizards;
    const std::regex table(R"(\bWizardPage kPages\[\] = \{([\s\S]*?)\};)");
    const std::regex entry(R"(\{(\w+), (\w+), (\w+), \w+\})");
    const std::regex dialog(R"~(Dialog\("(\w+)"\))~");
    const std::regex frame(R"(WizardPages \w+\{kPages, (\w+)\})");
    for (const std::string& file : files) {
        const std::string code = ReadWholeFile(file).value_or("");
        std::smatch pages, name, description;
        if (code.find("WizardPage kPages[]") == code.npos || !std::regex_search(code, pages, table) ||
            !std::regex_search(code, name, dialog) || !std::regex_search(code, description, frame))
            continue;
        Wizard& wizard = wizards[name[1]];
        wizard.descriptionControl = values.at(description[1]);
        const std::string rows = pages[1];
        for (std::sregex_iterator it(rows.begin(), rows.end(), entry), end; it != end; ++it)
            wizard.pages.push_back({values.at((*it)[1]), values.at((*it)[2]), static_cast<UINT>(values.at((*it)[3]))});
    }
    return wizards;
}

class DialogLayout : public SystemTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        const INITCOMMONCONTROLSEX everything{sizeof everything, 0xFFFF};
        InitCommonControlsEx(&everything);
        const WNDCLASSA host{.lpfnWndProc = HostProcedure,
                             .hInstance = GetModuleHandleA(nullptr),
                             .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                             .lpszClassName = "LayoutHost"};
        RegisterClassA(&host);
    }

    std::string LanguageFolder() const { return GetParam() == Language::German ? "German" : "English"; }

    // Lays the dialog out, shows it and gives what is wrong with it; of a wizard, the page with this number.
    std::vector<std::string> Check(HMODULE library, const std::string& libraryName, const std::string& name,
                                   const Wizard* wizard = nullptr, size_t page = 0) {
        Template dialog = ReadTemplate(library, name.c_str());
        RegisterStandIns(dialog.classes);
        DWORD style;
        std::memcpy(&style, &dialog.bytes[dialog.styleOffset], sizeof style);
        const bool child = style & WS_CHILD;
        // A page or a child window stands in a window of ours; its caption is the sheet's tab.
        style = child ? (style & ~(WS_CAPTION | WS_DISABLED)) | WS_VISIBLE : style | WS_VISIBLE;
        style &= ~DS_CENTER;
        std::memcpy(&dialog.bytes[dialog.styleOffset], &style, sizeof style);

        HWND host = CreateWindowExA(0, "LayoutHost", "", WS_POPUP | (child ? WS_VISIBLE : 0), 10, 10, 100, 100, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
        const auto* layout = reinterpret_cast<const DLGTEMPLATE*>(dialog.bytes.data());
        HWND window = CreateDialogIndirectParamA(library, layout, host, QuietDialog, 0);
        if (!window) {
            DestroyWindow(host);
            return {Format("cannot be created (error %lu)", GetLastError())};
        }
        if (child) {
            RECT size;
            GetWindowRect(window, &size);
            SetWindowPos(host, HWND_TOP, 10, 10, size.right - size.left, size.bottom - size.top, 0);
            SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        } else {
            SetWindowPos(window, HWND_TOP, 10, 10, 0, 0, SWP_NOSIZE);
        }
        if (wizard) {
            // As the wizard shows a page: the controls of the other pages hidden, and the page's description.
            const WizardPageRange& shown = wizard->pages[page];
            for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
                const int id = GetDlgCtrlID(control);
                const auto holds = [id](const WizardPageRange& range) { return range.first <= id && id <= range.last; };
                if (!holds(shown) && std::ranges::any_of(wizard->pages, holds))
                    ShowWindow(control, SW_HIDE);
            }
            char description[1024] = "";
            LoadStringA(library, shown.description, description, sizeof description);
            SetDlgItemTextA(window, wizard->descriptionControl, description);
        }

        const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
        ExpectShellFont(font);
        const LayoutRules rules{.controlsPlaceThemselves = kLaidOutByTheirWindows.contains(name),
                                .controlsTakeTurns = kTakingTurns.contains(name)};
        std::vector<std::string> faults = LayoutFaults(window, font, rules);

        RedrawWindow(child ? host : window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // Wine draws on the screen as it handles the display's events: handle them until none has come for a while.
        for (int quiet = 0; quiet < kQuietPolls;) {
            MSG message;
            quiet = PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) ? 0 : quiet + 1;
            if (quiet == 0)
                DispatchMessageA(&message);
            else
                Sleep(kPollMilliseconds);
        }
        const std::string stem = libraryName.substr(0, libraryName.find('.'));
        const std::string part = wizard ? Format("_page%zu", page + 1) : "";
        Screenshot("layout_" + stem + "_" + name + part + "_" + (GetParam() == Language::German ? "de" : "en"),
                   child ? host : window);
        DestroyWindow(window);
        DestroyWindow(host);
        return faults;
    }
};

TEST_P(DialogLayout, EveryTextFitsAndEveryControlHasItsOwnPlace) {
    const std::map<std::string, Wizard> wizards = ReadWizards();
    EXPECT_EQ(wizards.size(), 5u);
    int dialogs = 0;
    for (const char* libraryName : kLibraries) {
        const std::string path = ShippedFolder() + "Language\\" + LanguageFolder() + "\\" + libraryName;
        HMODULE library = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(library) << path;
        for (const std::string& name : DialogNames(library)) {
            ++dialogs;
            const auto wizard = wizards.find(name);
            if (wizard == wizards.end()) {
                for (const std::string& fault : Check(library, libraryName, name))
                    ADD_FAILURE() << libraryName << " " << name << ": " << fault;
                continue;
            }
            for (size_t page = 0; page < wizard->second.pages.size(); ++page) {
                for (const std::string& fault : Check(library, libraryName, name, &wizard->second, page))
                    ADD_FAILURE() << libraryName << " " << name << " page " << page + 1 << ": " << fault;
            }
        }
        FreeLibrary(library);
    }
    std::printf("%d dialogs in %s\n", dialogs, LanguageFolder().c_str());
    EXPECT_GT(dialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(, DialogLayout, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

}  // namespace
}  // namespace qv::test
