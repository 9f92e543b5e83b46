// Every command that the resources name, greyed or not, in the situations that decide what becomes of it.
#include <set>

#include "base/text.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

void CollectCommands(HMENU menu, std::set<int>& commands) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position))
            CollectCommands(submenu, commands);
        else
            commands.insert(static_cast<int>(GetMenuItemID(menu, position)));
    }
}

std::set<int> AllCommands() {
    // Those that the engine adds to the menu, and the tool bar's own.
    std::set<int> commands{CMD_GEN_C,        CMD_GEN_COBOL,   CMD_GEN_MATLAB,   CMD_GEN_KBM,     CMD_GEN_RUNTIME,
                           CMD_GEN_CPPCLASS, CMD_GEN_VBCLASS, CMD_GEN_VBACLASS, IDM_RECENTFIRST, IDM_NEWINTERFACE};
    const UniqueModule library(LoadLibraryA((ShippedFolder() + "Language\\English\\RQVWIN.DLL").c_str()));
    for (const char* name : {"QVWINMENU", "TRACKPOPUP", "TVPROJECT"}) {
        const UniqueMenu menu(LoadMenuA(library.get(), name));
        EXPECT_TRUE(menu) << name;
        CollectCommands(menu.get(), commands);
    }
    const HACCEL table = LoadAcceleratorsA(library.get(), "ACCELERATOR");
    std::vector<ACCEL> accelerators(CopyAcceleratorTableA(table, nullptr, 0));
    CopyAcceleratorTableA(table, accelerators.data(), static_cast<int>(accelerators.size()));
    for (const ACCEL& accelerator : accelerators)
        commands.insert(accelerator.cmd);

    // These start another program, or end this one, as the test does last.
    for (const int command : {0, IDM_HELPCONTENTS, IDM_HELPWINDOW, IDM_HELPSTART, IDM_HELPKEYS, IDM_QUICKTOUR,
                              IDM_VIEWPROJECT, IDM_VIEWFILE, IDM_ENGLISH, IDM_GERMAN, IDM_EXIT})
        commands.erase(command);
    return commands;
}

std::deque<std::string> FilesFor(int command) {
    switch (command) {
    case IDM_LOADLAYOUT:
    case IDM_SAVELAYOUT: return {"LAYOUT.CFG"};
    case IDM_PATTERN: return {"ALL.PTN"};
    case IDM_DEBUGFILE: return {"CRANE.PTN"};
    case IDM_DEBUGBATCH: return {"CRANE.PTN", "CRANE.OUT"};
    default: return {command >= CMD_GEN_FIRST ? "CODE" : "CRANE.QVL"};
    }
}

struct Situation {
    const char* name;
    bool project;
    int mode;               // the command that starts it
    const char* treeItem;   // which has the focus,
    const char* className;  // or else a window of this class
};

constexpr char kInterface[] = "Quorvel_interface";
constexpr char kEditor[] = "Quorvel_editlv";
constexpr char kDebugWindow[] = "Quorvel_debug";

const Situation kSituations[] = {
    {"NoProjectTree", false, 0, ""},
    {"TreeTerm", true, 0, "Inputs/Sway/behind"},
    {"Interface", true, 0, nullptr, kInterface},
    {"InteractiveEditor", true, IDM_DEBUGINTERACTIVE, nullptr, kEditor},
    {"FileModeDebugWindow", true, IDM_DEBUGFILE, nullptr, kDebugWindow},
};

class EveryCommand : public ShakeTest, public ::testing::WithParamInterface<Situation> {
protected:
    // Gives whether the command asked anything.
    bool Try(int command, Answer answer) {
        SCOPED_TRACE(Format("command %d, %s", command, answer == Answer::Accept ? "accepted" : "refused"));
        bool asked = false;
        EXPECT_NO_THROW({
            Command(command);
            asked = AnswerAll(answer, FilesFor(command));
            Restore();
        });
        return asked;
    }

    void Restore() {
        const Situation& situation = GetParam();
        if (Frame().Text() != title_)
            ReplaceProject();
        if (situation.mode ? !IsCommandChecked(situation.mode) : Shows(kDebugWindow)) {
            Command(situation.mode ? situation.mode : IDM_DEBUGINTERACTIVE);
            AnswerAll(Answer::Accept, FilesFor(situation.mode));
            return Restore();
        }
        if (!Shows("SysTreeView32"))
            Command(IDM_SHOWTREE);
        situation.treeItem ? ProjectTree(Frame()).Select(situation.treeItem) : Focus(situation.className);
    }

private:
    // What the command has made of the project must be fit to save and to open, without a box or an error list.
    void ReplaceProject() {
        if (IsModified()) {
            Command(IDM_SAVE);
            AnswerAll(Answer::Accept);
            Reopen();
            EXPECT_FALSE(Shows("Quorvel_errscan"));
        }
        Command(IDM_NEWEMPTY);
        DeleteFileA(WorkPath("CRANE.CFG").c_str());
        CopyIn("examples/CRANE.QVL");
        if (GetParam().project)
            Reopen();
        title_ = Frame().Text();
    }

    void Reopen() const {
        Command(IDM_OPEN);
        ChooseFile(WorkPath(kProject));
        WaitUntil("the project", [this] { return Frame().IsEnabled(); });
        Program::Current().Settle();
    }

    void Focus(const std::string& className) const {
        if (className == kEditor && !Shows(kEditor))
            Command(IDM_ARRANGEINPUTS);
        const Ui window = Frame().Child(className);
        const Ui client = Frame().Child("MDIClient");
        HWND child = window;
        while (GetParent(child) != client)
            child = GetParent(child);
        client.Post(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child));
        Ui(child).Post(WM_SETFOCUS);  // which it passes on, also when it was the active child before
        if (window != child) {
            window.Post(WM_LBUTTONDOWN);
            window.Post(WM_LBUTTONUP);
        }
        EXPECT_TRUE(IsChild(child, FocusedWindow()) || FocusedWindow() == child);
    }

    std::string title_;
};

TEST_P(EveryCommand, LeavesAWorkingProgramAndASoundProject) {
    StartWithCrane();
    Restore();
    for (const int command : AllCommands()) {
        if (Try(command, Answer::Refuse) && !HasFailure())
            Try(command, Answer::Accept);
        if (HasFailure())
            return;
    }
    Command(IDM_GERMAN);
    AnswerAll(Answer::Accept);
    WaitUntil("the restart", [this] { return IsCommandChecked(IDM_GERMAN); });
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Shake, EveryCommand, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
