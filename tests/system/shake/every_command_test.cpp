// Every command that the resources name, greyed or not, in the situations that decide what becomes of it.
#include "base/text.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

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
constexpr char kMatrix[] = "Quorvel_editrulehwnd";
constexpr char kTimePlot[] = "Quorvel_timeplot";
constexpr char kRuleAnalyzer[] = "Quorvel_RuleAnalyzer";

// What opens a window that a situation needs, with the rule block chosen in the tree.
int CommandOpening(const std::string& className) {
    if (className == kEditor)
        return IDM_ARRANGEINPUTS;
    if (className == kMatrix)
        return IDM_MATRIXEDITOR;
    if (className == kTimePlot)
        return IDM_TIMEPLOT;
    return className == kRuleAnalyzer ? IDM_RULEANALYZER : 0;
}

const Situation kSituations[] = {
    {"NoProjectTree", false, 0, ""},
    {"TreeTerm", true, 0, "Inputs/Sway/behind"},
    {"Interface", true, 0, nullptr, kInterface},
    {"InteractiveEditor", true, IDM_DEBUGINTERACTIVE, nullptr, kEditor},
    {"FileModeDebugWindow", true, IDM_DEBUGFILE, nullptr, kDebugWindow},
    {"Matrix", true, 0, nullptr, kMatrix},
    {"InteractiveTimePlot", true, IDM_DEBUGINTERACTIVE, nullptr, kTimePlot},
    {"FileModeRuleAnalyzer", true, IDM_DEBUGFILE, nullptr, kRuleAnalyzer},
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
        if (const int command = CommandOpening(className); command && !Shows(className)) {
            ProjectTree(Frame()).Select("Rule Blocks/Positioning");
            Command(command);
        }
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
    // The frame closes and comes back in German; a command sent before would go to the frame that is closing.
    const HWND english = Frame();
    Command(IDM_GERMAN);
    WaitUntil(
        "the restart",
        [&] {
            AnswerAll(Answer::Accept);
            return Frame() != english && IsCommandChecked(IDM_GERMAN);
        },
        Boxes::Allow);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Shake, EveryCommand, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
