// For tests that do not know, or do not care, which boxes and dialogs they will meet.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <algorithm>
#include <deque>
#include <set>

#include "platform/win/window.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"
#include "system/online/online_fixture.h"

namespace qv::test {

enum class Answer { Refuse, Accept };

inline void CollectCommands(HMENU menu, std::set<int>& commands) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position))
            CollectCommands(submenu, commands);
        else
            commands.insert(static_cast<int>(GetMenuItemID(menu, position)));
    }
}

// Every command that the resources name, greyed or not, and those that the engine and the tool bar add.
inline std::set<int> AllCommands() {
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

// The names that a command's file dialogs get, in turn.
inline std::deque<std::string> FilesFor(int command) {
    switch (command) {
    case IDM_LOADLAYOUT:
    case IDM_SAVELAYOUT: return {"LAYOUT.CFG"};
    case IDM_PATTERN: return {"ALL.PTN"};
    case IDM_DEBUGFILE: return {"CRANE.PTN"};
    case IDM_DEBUGBATCH: return {"CRANE.PTN", "CRANE.OUT"};
    default: return {command >= CMD_GEN_FIRST ? "CODE" : "CRANE.QVL"};
    }
}

class ShakeTest : public SystemTest {
protected:
    static constexpr char kProject[] = "CRANE.QVL";

    void StartWithCrane() {
        CopyIn("examples/CRANE.PTN");
        Start({.project = CopyIn("examples/CRANE.QVL")});
    }

    // The fixture's project, whose targets the target program runs behind the shared-folder channel.
    void StartWithFix(std::string_view project = kFixProject) {
        UseSharedFolder();
        Start({.project = WriteWorkFile("FIX.QVL", project)});
    }
    static void UseSharedFolder() {
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", TargetProcess::Folder());
        WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
    }

    std::string OnlineNode() const { return "|" + ResourceText(IDS_TREE_ONLINE); }
    std::string ChannelNode() const { return OnlineNode() + "|SFS: " + TargetProcess::Folder(); }

    // Online mode 5 or 6 on the first target: connects when the channel is closed, and downloads the project unless
    // an online mode runs already.
    void GoOnline(int mode) {
        const ProjectTree tree(Frame());
        if (tree.Children(OnlineNode()).empty()) {
            Command(IDM_ONLINECONNECT);
            AnswerAll(Answer::Accept);
            WaitUntil("the channel node", [&] { return tree.Children(OnlineNode()).size() == 2; });
        }
        // A target that runs the project is debugged at once; another gets the project first. The online branch
        // follows a project that was opened, or an online mode that ended, a moment later: until then a command may
        // go to a node that is no longer what it showed.
        constexpr int kMostAttempts = 5;
        constexpr DWORD kBranchDelayMs = 500;
        for (int attempt = 0; !IsOnline(); ++attempt) {
            if (attempt == kMostAttempts)
                Fail("no online mode on the target");
            if (attempt > 0)
                Sleep(kBranchDelayMs);
            bool carries = false;
            WaitUntil("the target chosen", [&] {
                try {
                    const std::string target = ChannelNode() + "|" + tree.Children(ChannelNode()).at(0);
                    tree.Select(target);
                    Program::Current().Settle();
                    carries = tree.Image(target) == kProjectImage;
                    return tree.SelectedLabel() == tree.Label(target);
                } catch (const std::exception&) {
                    return false;
                }
            });
            const int onTarget = mode == IDM_DEBUGONLINEVIEW ? IDM_TARGETVIEW : IDM_TARGETEDIT;
            Command(carries ? onTarget : IDM_TARGETDOWNLOAD);
            AnswerAll(Answer::Accept);
        }
        if (!IsCommandChecked(mode)) {
            Command(mode);
            AnswerAll(Answer::Accept);
        }
    }
    bool IsOnline() const { return IsCommandChecked(IDM_DEBUGONLINEVIEW) || IsCommandChecked(IDM_DEBUGONLINEEDIT); }

    // A dialog that AnswerAll leaves open, since it is what the test works under; null for none.
    void KeepStanding(HWND dialog) { standing_ = dialog; }

    bool Shows(const std::string& className) const { return !Frame().All(className).empty(); }
    bool IsModified() const { return Frame().Text().find('*') != std::string::npos; }

    // Works through menus, boxes and dialogs until the frame is free again, and gives whether there were any. File
    // dialogs get these names in turn, and the last one from then on.
    bool AnswerAll(Answer answer, std::deque<std::string> files = {kProject}) {
        files_ = std::move(files);
        // Some dialogs stay when they are confirmed, or open again.
        constexpr int kMostAcceptances = 10;
        int count = 0;
        // Each answer starts the wait anew: accepting the pattern generator's offers goes through a dozen dialogs,
        // more than one time limit of a busy machine allows, and the count above bounds the whole.
        for (bool answered = true; answered;) {
            answered = false;
            try {
                WaitUntil(
                    "the frame to be free",
                    [&] {
                        if (AnswerOne(count < kMostAcceptances ? answer : Answer::Refuse)) {
                            if (++count > 3 * kMostAcceptances)
                                Fail("the dialogs do not end");
                            return answered = true;
                        }
                        // It is also enabled for a moment between a progress dialog and the one that follows.
                        const bool free = IsFree();
                        Program::Current().Settle();
                        if (free && IsFree())
                            return true;
                        lastSeen_ = DescribeTopWindows();
                        return false;
                    },
                    Boxes::Allow);
            } catch (const std::runtime_error& error) {
                // What stood in the way: a dialog left disabled, or a frame that nothing holds.
                Fail(std::string(error.what()) + ": " + lastSeen_);
            }
        }
        return count > 0;
    }

private:
    // The frame, or the dialog left standing over it, takes commands again.
    bool IsFree() const {
        if (Frame().IsEnabled())
            return true;
        if (!standing_ || !IsWindow(standing_) || !IsWindowEnabled(standing_))
            return false;
        return std::ranges::none_of(Program::Current().VisibleTopWindows(), [this](HWND window) {
            return window != standing_ && WindowClassName(window) == "#32770";
        });
    }

    bool AnswerOne(Answer answer) {
        Program::Current().Settle();
        if (const HWND box = Program::Current().OpenBox()) {
            const std::string text = AnswerAnyBox(ButtonFor(box, answer));
            if (text.find("I N T E R N A L") != text.npos || text.find("Invalid String Id") != text.npos)
                Fail(text);
            return true;
        }
        for (const HWND window : Program::Current().VisibleTopWindows()) {
            if (window == standing_)
                continue;
            if (WindowClassName(window) == "#32768") {
                PressKey(VK_ESCAPE);
                // The keyboard goes to the window in front, which a menu of another window is not always.
                if (IsWindowVisible(window))
                    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
                return true;
            }
            // A dialog is modal when it holds the frame, or a window of the frame's that owns it, disabled.
            const HWND owner = GetWindow(window, GW_OWNER);
            const bool holdsItsOwner = owner && !IsWindowEnabled(owner);
            if (WindowClassName(window) == "#32770" && IsWindowEnabled(window) &&
                (!Frame().IsEnabled() || holdsItsOwner)) {
                AnswerDialog(window, answer);
                return true;
            }
        }
        return false;
    }

    void AnswerDialog(HWND dialog, Answer answer) {
        if (answer == Answer::Refuse || !GetDlgItem(dialog, cmb13)) {
            // A progress dialog may be gone already. One without a button to end it, such as a modeless dialog that
            // a command opened under a modal one, is closed.
            const int button = ButtonFor(dialog, answer);
            if (GetDlgItem(dialog, button))
                PostMessageA(dialog, WM_COMMAND, button, 0);
            else
                PostMessageA(dialog, WM_CLOSE, 0, 0);
            return;
        }
        ChooseFile(WorkPath(files_.front()));
        if (files_.size() > 1)
            files_.pop_front();
    }

    static int ButtonFor(HWND dialog, Answer answer) {
        std::vector<int> ids{IDNO, IDCANCEL, IDOK};
        if (answer == Answer::Accept) {
            ids = {IDYES, IDOK};
            for (const char* text : {"Finish", "Next", "Generate"}) {
                for (const Ui button : Ui(dialog).All("Button", text))
                    ids.push_back(GetDlgCtrlID(button));
            }
        }
        for (const int id : ids) {
            if (const Ui button = GetDlgItem(dialog, id); button.IsVisible() && button.IsEnabled())
                return id;
        }
        return IDCANCEL;
    }

    std::string DescribeTopWindows() const {
        std::string text = Format("frame %s;", Frame().IsEnabled() ? "enabled" : "disabled");
        for (const HWND window : Program::Current().VisibleTopWindows()) {
            char caption[128] = "";
            GetWindowTextA(window, caption, sizeof caption);
            text += Format(" [%s \"%s\" %s, owner %p%s]", WindowClassName(window).c_str(), caption,
                           IsWindowEnabled(window) ? "enabled" : "disabled", GetWindow(window, GW_OWNER),
                           window == standing_ ? ", standing" : "");
        }
        return text;
    }

    std::deque<std::string> files_;
    std::string lastSeen_;
    HWND standing_ = nullptr;
};

}  // namespace qv::test
