/*
 * Gives each test a fresh registry profile and work folder, starts the program there and works its
 * windows as a user would. Start launches it, waits for the frame, settles and removes the start
 * picture; after that a test sends commands, waits for dialogs and answers boxes. The waits go
 * through WaitUntil, which refuses a message box unless told otherwise, so a box has to be
 * answered with AnswerBox or AnswerAnyBox. TearDown checks that the program still runs without an
 * open box, and takes a screenshot of a failure before it ends the program.
 */
#include "resources/ids/project_file.h"
#include "resources/ids/variable_sheet.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

#include <commctrl.h>
#include <dlgs.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "platform/kestil/profile.h"
#include "platform/prenth/prenth.h"
#include "platform/win/registry.h"
#include "platform/win/window.h"
#include "system/harness/probe/idle_probe.h"

namespace qv::test {
namespace {

constexpr char kWorkFolder[] = "C:\\QVTEST";
constexpr int kBoxTextId = 0xFFFF;

std::string FolderOf(Language language) {
    return language == Language::German ? "German" : "English";
}

void RunFileOperation(UINT operation, const std::string& from, const std::string& to = "") {
    // The shell takes lists of names that end with an empty one. The added null together with the
    // string's own terminator makes a list of one.
    const std::string sources = from + '\0';
    const std::string targets = to + '\0';
    SHFILEOPSTRUCTA request{nullptr, operation, sources.c_str(), to.empty() ? nullptr : targets.c_str(), FOF_NO_UI};
    if (SHFileOperationA(&request) != 0)
        Fail("cannot copy or delete " + from);
}

// True when the format's literal pieces stand in the text, in their order.
bool FitsFormat(const std::string& text, const std::string& format) {
    size_t position = 0;
    // Without their precisions, for "%.0lf" would cut the marker off.
    const std::string marked = FormatText(ReplaceAll(format, "%.", "%"), FormatArguments(9, "\x01"));
    for (const std::string& piece : Split(marked, "\x01")) {
        position = text.find(std::string(Trim(piece)), position);
        if (position == text.npos)
            return false;
    }
    // ResourceText gives an empty text for a missing library or string; without this check such a
    // format would fit anything.
    return !format.empty();
}

bool IsBox(const std::string& caption, const std::string& text, UINT captionId, UINT textId) {
    // Caption and text must come from the same library in the same language, so a caption from one
    // and a text from another do not make a match.
    for (const Language language : {Language::English, Language::German}) {
        for (const char* library : {"RQVWIN.DLL", "REXECUTE.DLL", "RPENDREL.DLL"}) {
            if (caption == ResourceText(captionId, library, language) &&
                FitsFormat(text, ResourceText(textId, library, language)))
                return true;
        }
    }
    return false;
}

Ui WaitForBox(const std::string& what) {
    HWND box = nullptr;
    // Allowed, because the box may open just after the condition was tried; WaitUntil would then
    // refuse the very box that is awaited.
    WaitUntil(
        what, [&] { return (box = Program::Current().OpenBox()) != nullptr; }, Boxes::Allow);
    return box;
}

Ui WaitForTopWindow(const std::string& what, const std::function<bool(HWND)>& wanted) {
    HWND found = nullptr;
    WaitUntil(what, [&] {
        const std::vector<HWND> windows = Program::Current().VisibleTopWindows();
        const auto match = std::ranges::find_if(windows, wanted);
        return (found = match == windows.end() ? nullptr : *match) != nullptr;
    });
    return found;
}

bool HoldsControl(HWND window, int id) {
    // GetDlgItem sees only direct children. The controls of a property sheet stand one level
    // deeper, in its pages, so the search goes down through all levels.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id || HoldsControl(child, id))
            return true;
    }
    return false;
}

// It would stay for a second and a half, in front of whatever a test wants to click or to photograph.
void DismissStartPicture() {
    constexpr WPARAM kItsTimer = 1;
    Program& program = Program::Current();
    for (const HWND window : program.VisibleTopWindows()) {
        // The picture is taken to be a dialog without an owner that is not a message box; dialogs
        // owned by the frame are left alone.
        if (WindowClassName(window) != "#32770" || GetWindow(window, GW_OWNER) || window == program.OpenBox())
            continue;
        // Hands the picture its timer message early, so that it closes in its own way instead of
        // being destroyed from outside.
        PostMessageA(window, WM_TIMER, kItsTimer, 0);
        WaitUntil(
            "the start picture to go", [window] { return !IsWindow(window); }, Boxes::Allow);
    }
    program.Settle();
}

MenuAnswer ReadMenuItem(HWND frame, int command) {
    MenuAnswer answer{};
    const RemoteMemory memory(sizeof answer);
    // The hook in the program answers this, so Settle must have run once before to install it. The
    // Settle that follows returns only after the question has been taken off the queue, and the
    // memory must live until then.
    PostMessageA(frame, RegisterWindowMessageA(kMenuQuestion), command, reinterpret_cast<LPARAM>(memory.address()));
    Program::Current().Settle();
    memory.Read(&answer, sizeof answer);
    return answer;
}

}  // namespace

std::string ResourceText(UINT id, const std::string& library, Language language) {
    const std::string path = ShippedFolder() + "Language\\" + FolderOf(language) + "\\" + library;
    // Loaded as data, so no code of the library runs in the test process.
    const UniqueModule module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    char text[2048] = {};
    if (module)
        LoadStringA(module.get(), id, text, sizeof text);
    return text;
}

void SystemTest::SetUp() {
    // Under both roots, so that no setting of an earlier test reaches this one. A key that does
    // not exist is no failure here.
    SHDeleteKeyA(HKEY_CURRENT_USER, kProfileKey);
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, kProfileKey);
    if (FolderExists(kWorkFolder))
        RunFileOperation(FO_DELETE, kWorkFolder);
    CreateDirectoryA(kWorkFolder, nullptr);
    // Into the far corner, where the pointer does not rest on a control and does not show in
    // pictures of windows elsewhere.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

void SystemTest::TearDown() {
    // A test that has failed already is not checked further, as a box left open or an ended
    // program would only follow from that failure.
    if (program_ && !HasFailure()) {
        EXPECT_NO_THROW(program_->Settle());
        EXPECT_NO_THROW(program_->RefuseBox());
        EXPECT_TRUE(exitExpected_ || program_->IsRunning()) << "the program ended with code " << program_->ExitCode();
    }
    // Asked again, since the checks above may have failed just now. The picture must be taken
    // before the program is ended, while its windows still stand.
    if (HasFailure()) {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        // Names of parameterised tests hold slashes, which would be read as folders:
        // All/Sheet.Opens/0 becomes All_Sheet.Opens_0.
        Screenshot(ReplaceAll(Format("%s.%s", test.test_suite_name(), test.name()), "/", "_"));
    }
    program_.reset();
}

void SystemTest::Launch(const StartOptions& options) {
    // The old program must go before the new one is made. If the assignment below destroyed it,
    // its destructor would run last and take the new program's place as the current one away
    // again.
    program_.reset();
    exitExpected_ = false;
    if (!options.quickHelp) {
        // The program is not running yet, so these values are in place when it starts.
        WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Quick Help", 0);
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Project Folder", WorkPath());
    }
    if (options.language != Language::English) {
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Language Folder", "Language\\" + FolderOf(options.language));
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Help Folder", "Help\\" + FolderOf(options.language));
    }
    // Written at every start, as the prefix keeps what a test before this one set.
    const bool german = options.regionalSettings == Language::German;
    const char* const international = "Control Panel\\International";
    WriteRegistryText(HKEY_CURRENT_USER, international, "sDecimal", german ? "," : ".");
    WriteRegistryText(HKEY_CURRENT_USER, international, "sThousand", german ? "." : ",");
    WriteRegistryText(HKEY_CURRENT_USER, international, "Locale", german ? "00000407" : "00000409");
    WriteRegistryText(HKEY_CURRENT_USER, international, "sLanguage", german ? "DEU" : "ENU");
    // A project takes precedence over other arguments and is quoted, so that a path with blanks
    // stays one argument.
    const std::string arguments = options.project.empty() ? options.arguments : '"' + options.project + '"';
    program_ = std::make_unique<Program>(JoinPath(options.programFolder, "QVWIN.EXE"), arguments, kWorkFolder);
}

void SystemTest::Start(const StartOptions& options) {
    Launch(options);
    // Waits until the frame is visible. Settle then installs the hook, without which questions
    // about the menu get no answer.
    Frame();
    program_->Settle();
    DismissStartPicture();
}

void SystemTest::Quit() {
    Command(IDM_EXIT);
    EXPECT_EQ(WaitForExit(), 0u);
}

DWORD SystemTest::WaitForExit() {
    // Set before the wait, so that TearDown accepts the ended program. A box that opens meanwhile,
    // such as a question before closing, fails the wait and must be answered first.
    exitExpected_ = true;
    WaitUntil("the program to end", [] { return !Program::Current().IsRunning(); });
    return Program::Current().ExitCode();
}

Ui SystemTest::Frame() const {
    return WaitForTopWindow("the frame", [](HWND window) { return WindowClassName(window) == "Quorvel"; });
}

void SystemTest::Command(int id) const {
    Frame().Command(id);
}

bool SystemTest::IsCommandEnabled(int id) const {
    const MenuAnswer item = ReadMenuItem(Frame(), id);
    // A command that is not in the menu counts as not enabled.
    return item.exists && !(item.state & (MF_GRAYED | MF_DISABLED));
}

bool SystemTest::IsCommandChecked(int id) const {
    const MenuAnswer item = ReadMenuItem(Frame(), id);
    // The check for existence is needed: the state of a missing item is -1, which has the
    // MF_CHECKED bit set too.
    return item.exists && (item.state & MF_CHECKED);
}

std::string SystemTest::CommandText(int id) const {
    return ReadMenuItem(Frame(), id).text;
}

std::string SystemTest::StatusText() const {
    return Frame().Child("Kestil_status").Text();
}

std::string SystemTest::StatusField(int part) const {
    const Ui line = Frame().Child("Kestil_status");
    // The low word is the length, the high word the way the field is drawn: 0x02000005 stands for
    // five characters. The buffer gets one byte more for the terminator that the control writes.
    const auto length = static_cast<size_t>(LOWORD(line.Send(SB_GETTEXTLENGTHA, static_cast<WPARAM>(part))));
    const RemoteMemory remote(length + 1);
    line.Send(SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(remote.address()));
    std::string text(length, '\0');
    remote.Read(text.data(), length);
    return text;
}

// A dialog on its way out, such as a file dialog that has just been answered, can match for a moment: the one given
// is one that still stands once the program has settled.
Ui SystemTest::WaitForDialog(int controlId) const {
    // A disabled dialog has another one in front of it and is passed over. Control 0 accepts any
    // dialog; message boxes are never accepted.
    const auto wanted = [controlId](HWND window) {
        return WindowClassName(window) == "#32770" && IsWindowEnabled(window) &&
               window != Program::Current().OpenBox() && (controlId == 0 || HoldsControl(window, controlId));
    };
    HWND dialog = nullptr;
    WaitUntil(Format("a dialog with control %d", controlId), [&] {
        const std::vector<HWND> windows = Program::Current().VisibleTopWindows();
        const auto match = std::ranges::find_if(windows, wanted);
        if (match == windows.end())
            return false;
        Program::Current().Settle();
        dialog = *match;
        return IsWindowVisible(dialog) && wanted(dialog);
    });
    return dialog;
}

// When the frame gets the focus back from a dialog, Wine takes the keys' state from the real keyboard. If that comes
// late, the ordinary options open, and the keys must be pressed again.
Ui SystemTest::OpenExtendedOptions() const {
    // Settles after both steps, so that the program has seen the keys go down before the command
    // comes, and has dealt with the command once they are up again.
    const auto holdKeys = [](bool down) {
        for (BYTE key : {VK_SHIFT, VK_CONTROL})
            keybd_event(key, 0, down ? 0 : KEYEVENTF_KEYUP, 0);
        Program::Current().Settle();
    };
    Ui dialog;
    WaitUntil("the extended options", [&] {
        holdKeys(true);
        Command(CMD_OPTIONS);
        holdKeys(false);
        dialog = WaitForDialog();
        // The ordinary options are a sheet, with tabs; the extended ones a dialog, in either language.
        if (!FindWindowExA(dialog, nullptr, WC_TABCONTROLA, nullptr))
            return true;
        // Closes the ordinary options, so that the next round does not find them still open.
        dialog[IDCANCEL].Press();
        return false;
    });
    return dialog;
}

std::string SystemTest::AnswerBox(UINT captionId, UINT textId, int button) const {
    const Ui box = WaitForBox(Format("box %u/%u", captionId, textId));
    // The box is identified before it is answered, so an unexpected one stays open for the
    // screenshot and its text appears in the failure.
    const std::string text = box[kBoxTextId].Text();
    if (!IsBox(box.Text(), text, captionId, textId))
        Fail(Format("expected box %u/%u, but found \"%s\": %s", captionId, textId, box.Text().c_str(), text.c_str()));
    return AnswerAnyBox(button);
}

std::string SystemTest::AnswerAnyBox(int button) const {
    const Ui box = WaitForBox("a box");
    // Read now, for the text is gone once the box closes.
    const std::string text = box[kBoxTextId].Text();
    if (!box[button].IsVisible())
        Fail(Format("the box has no button %d: %s", button, text.c_str()));
    box.Command(button);
    // Without this wait the next search for a box could find this one again while it is closing.
    WaitUntil(
        "the box to close", [&] { return !box.Exists(); }, Boxes::Allow);
    return text;
}

void SystemTest::ChooseFile(const std::string& path) const {
    const Ui dialog = WaitForDialog(cmb1);
    // The name is typed into cmb13 where the dialog shows it and into edt1 otherwise; a missing
    // control counts as not visible.
    const Ui name = GetDlgItem(dialog, IsWindowVisible(GetDlgItem(dialog, cmb13)) ? cmb13 : edt1);
    // The system carries the text of WM_SETTEXT between processes itself, so no RemoteMemory is
    // needed.
    name.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    dialog.Command(IDOK);
}

Ui SystemTest::OpenVariableSheet(const std::string& treePath) const {
    // The command applies to the item selected in the tree, so the selection has to come first.
    ProjectTree(Frame()).Select(treePath);
    Command(IDM_PROPERTIES);
    return WaitForDialog(IDC_LVNAME_NAME);
}

void SystemTest::ChangeAuthor(const std::string& author) const {
    Command(IDM_PROJECTINFO);
    const Ui sheet = WaitForDialog(IDC_INFO_AUTHOR);
    sheet[IDC_INFO_AUTHOR].SetText(author);
    sheet[IDOK].Press();
}

std::string SystemTest::WorkPath(const std::string& name) {
    return JoinPath(kWorkFolder, name);
}

std::string SystemTest::CopyIn(const std::string& source, const std::string& newName) {
    const std::optional<std::string> content = ReadWholeFile(source);
    if (!content)
        Fail("cannot read " + source);
    // Written as a new file from the content, so a read-only source does not give a read-only
    // copy.
    return WriteWorkFile(newName.empty() ? GetFileName(source) : newName, *content);
}

std::string SystemTest::CopyInChanged(const std::string& source, const Replacements& changes) {
    std::string text = ReadWholeFile(CopyIn(source)).value();
    // The changes work one after the other, each on the result of the one before: a to b followed
    // by b to c turns a into c as well. The source itself is not touched.
    for (const auto& [from, to] : changes)
        text = ReplaceAll(text, from, to);
    return WriteWorkFile(GetFileName(source), text);
}

std::string SystemTest::WriteWorkFile(const std::string& name, std::string_view content) {
    if (!WriteWholeFile(WorkPath(name), content))
        Fail("cannot write " + WorkPath(name));
    return WorkPath(name);
}

std::string SystemTest::ReadWorkFile(const std::string& name) {
    const std::optional<std::string> content = ReadWholeFile(WorkPath(name));
    // A missing file fails the test, whereas an empty one gives an empty string.
    if (!content)
        Fail("cannot read " + WorkPath(name));
    return *content;
}

std::string SystemTest::CopyProgramFolder(const std::string& name) {
    CreateDirectoryA(WorkPath(name).c_str(), nullptr);
    // The star copies what is in the folder and not the folder itself, so the program stands
    // directly in the new one. The result ends with a backslash, as ShippedFolder's does.
    RunFileOperation(FO_COPY, ShippedFolder() + "*", WorkPath(name));
    return WorkPath(name) + '\\';
}

void SystemTest::Screenshot(const std::string& name, HWND window) {
    // Wine puts what a window has drawn on the screen a moment later, so wait for two pictures that agree.
    const std::string folder = ShippedFolder() + "..\\..\\screenshots\\";
    // Each attempt writes the same file, so the last picture is the one that stays.
    const std::string file = folder + name + ".bmp";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::optional<std::string> before;
    for (int attempt = 0; attempt < 10; ++attempt) {
        Sleep(80);
        // The area is cut out of the whole screen, so whatever covers the window is in the picture
        // too.
        const RECT area = WindowRect(window ? window : GetDesktopWindow());
        EXPECT_TRUE(PrenthWriteBitmap(file, PrenthCaptureWindow(GetDesktopWindow(), area)));
        // The first picture has none before it to agree with, so at least two are taken. A screen
        // that keeps changing ends the loop after ten, without a failure.
        if (std::optional<std::string> now = ReadWholeFile(file); std::exchange(before, now) == now)
            break;
    }
}

}  // namespace qv::test
