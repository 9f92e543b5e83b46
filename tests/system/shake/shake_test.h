// For tests that do not know, or do not care, which boxes and dialogs they will meet.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include "base/text.h"
#include "platform/win/window.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {

enum class Answer { Refuse, Accept };

class ShakeTest : public SystemTest {
protected:
    static constexpr char kProject[] = "CRANE.QVL";

    void StartWithCrane() {
        CopyIn("examples/CRANE.PTN");
        Start({.project = CopyIn("examples/CRANE.QVL")});
    }

    bool Shows(const std::string& className) const { return !Frame().All(className).empty(); }
    bool IsModified() const { return Frame().Text().find('*') != std::string::npos; }

    // Works through menus, boxes and dialogs until the frame is free again. Gives whether there were any.
    bool AnswerAll(Answer answer) const {
        // Some dialogs stay when they are confirmed, or open again.
        constexpr int kMostAcceptances = 10;
        int count = 0;
        WaitUntil(
            "the frame to be free",
            [&] {
                while (AnswerOne(count < kMostAcceptances ? answer : Answer::Refuse))
                    if (++count > 3 * kMostAcceptances)
                        Fail("the dialogs do not end");
                return Frame().IsEnabled();
            },
            Boxes::Allow);
        return count > 0;
    }

private:
    bool AnswerOne(Answer answer) const {
        Program::Current().Settle();
        if (const HWND box = Program::Current().OpenBox()) {
            const std::string text = AnswerAnyBox(ButtonFor(box, answer));
            if (text.find("I N T E R N A L") != text.npos || text.find("Invalid String Id") != text.npos)
                Fail(text);
            return true;
        }
        for (const HWND window : Program::Current().VisibleTopWindows()) {
            if (WindowClassName(window) == "#32768") {
                PressKey(VK_ESCAPE);
                return true;
            }
            if (WindowClassName(window) == "#32770" && IsWindowEnabled(window) && !Frame().IsEnabled()) {
                AnswerDialog(window, answer);
                return true;
            }
        }
        return false;
    }

    void AnswerDialog(HWND dialog, Answer answer) const {
        if (answer == Answer::Accept && GetDlgItem(dialog, cmb13))
            return ChooseFile(WorkPath(FileFor(Ui(dialog)[cmb1].Items().at(0))));
        // A progress dialog may be gone already.
        PostMessageA(dialog, WM_COMMAND, ButtonFor(dialog, answer), 0);
    }

    static int ButtonFor(HWND dialog, Answer answer) {
        constexpr int kNext = 0x3024;
        constexpr int kFinish = 0x3025;
        using Ids = std::vector<int>;
        for (const int id : answer == Answer::Accept ? Ids{IDYES, IDOK, kFinish, kNext} : Ids{IDNO, IDCANCEL, IDOK}) {
            if (const Ui button = GetDlgItem(dialog, id); button.IsVisible() && button.IsEnabled())
                return id;
        }
        return IDCANCEL;
    }

    static std::string FileFor(const std::string& filter) {
        for (const std::string extension : {".QVL", ".CFG", ".PTN", ".OUT"}) {
            if (ToUpper(filter).find(extension) != std::string::npos)
                return "CRANE" + extension;
        }
        return "MISSING.TXT";
    }
};

}  // namespace qv::test
