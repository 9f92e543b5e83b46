// The program's main job from end to end. `./dev run` shows it where there is no display, on the project that
// QUORVEL_PROJECT names, and then builds and runs the C that it leaves in the work folder.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/path.h"
#include "base/text.h"
#include "platform/win/geometry.h"
#include "resources/ids/codegen.h"
#include "resources/ids/data_files.h"
#include "resources/ids/data_modes.h"
#include "resources/ids/debug.h"
#include "resources/ids/project_file.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

std::string Shown(const Texts& rows) {
    return ReplaceAll(Join(rows, ", "), "\t", " = ");
}

class Tour : public SystemTest {
protected:
    void Open() {
        const char* chosen = std::getenv("QUORVEL_PROJECT");
        const std::string source = chosen ? chosen : "examples/CRANE.QVL";
        name_ = ToUpper(GetNameWE(source));
        // The layout file brings the rule editor and the analyzer back where the project left them.
        if (FileExists(WithExtension(source, "CFG")))
            CopyIn(WithExtension(source, "CFG"));
        Start({.project = CopyIn(source)});
        std::printf("Opened: %s\n", Frame().Text().c_str());
        if (FileExists(WithExtension(source, "PTN")))
            CopyIn(WithExtension(source, "PTN"), name_ + ".PTN");  // as the generated program names it
    }

    void GenerateTestProgram() const {
        Command(CMD_OPTIONS);
        const Ui sheet = WaitForDialog();
        sheet.ShowPage(1);
        sheet[IDC_OPT_FILE_CODE].SetChecked(true);
        sheet[IDOK].Press();
        Command(CMD_GEN_C);
        ChooseFile(WorkPath(name_ + ".C"));
        const Ui files = WaitForDialog(IDC_GENFILES_BEEP);
        std::printf("Generated: %s\n", Shown(files[IDC_GENFILES_LIST].Items()).c_str());
        files[IDC_GENFILES_CLOSE].Press();
        EXPECT_NE(ReadWorkFile(name_ + ".C").find("qvfi.c"), std::string::npos);
    }

    void RunBatch() const {
        if (!FileExists(WorkPath(name_ + ".PTN")))
            return;
        Command(IDM_DEBUGBATCH);
        ChooseFile(WorkPath(name_ + ".PTN"));
        ChooseFile(WorkPath(name_ + ".OUT"));
        const Ui offer = WaitForDialog(IDC_LOADFILE_PATH);
        std::printf("Batch mode: %s records\n", offer[IDC_LOADFILE_RECORDS].Text().c_str());
        offer[IDCANCEL].Press();
    }

    void Debug() const {
        Command(IDM_DEBUGINTERACTIVE);
        const Ui watch = Frame().Child("Quorvel_debug");
        const Ui slider = watch[IDC_WATCH_SLIDER];
        const auto print = [&] {
            std::printf("Debugger: %s  ->  %s\n", Shown(watch[IDC_WATCH_INPUTS].Items()).c_str(),
                        Shown(watch[IDC_WATCH_OUTPUTS].Items()).c_str());
        };
        print();
        const Texts before = watch[IDC_WATCH_INPUTS].Items();
        watch[IDC_WATCH_INPUTS].Select(0);
        // The slider may come back to where it stood, so the first input must have moved on the way.
        bool moved = false;
        for (const int key : {VK_END, VK_HOME, VK_NEXT, VK_NEXT, VK_NEXT, VK_NEXT, VK_NEXT}) {
            slider.Post(WM_KEYDOWN, key);
            slider.Post(WM_KEYUP, key);
            print();
            moved = moved || watch[IDC_WATCH_INPUTS].Items() != before;
        }
        EXPECT_TRUE(moved);
    }

    // The trolley closes in on the target while the load swings less and less, typed in as a user types values.
    void Approach() const {
        const Ui watch = Frame().Child("Quorvel_debug");
        const Ui room = Frame().Child("MDIClient");
        const int inputs = static_cast<int>(watch[IDC_WATCH_INPUTS].Items().size());
        for (int step = 0; step <= 40 && inputs >= 2; ++step) {
            const double values[] = {std::max(18.0 - 0.45 * step, 0.6),
                                     -9.0 * std::sin(step / 3.0) * std::exp(-step / 30.0)};
            for (int row = 0; row < 2; ++row) {
                room.Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(watch)));
                watch[IDC_WATCH_INPUTS].Select(row);
                watch[IDC_WATCH_VALUE].Enter(Format("%.2f", values[row]));
            }
        }
    }

    // The windows where the project's layout file puts them: with the crane, the spreadsheet of its rules and the time
    // plot of its inputs.
    void Photograph() const {
        Approach();
        Program::Current().Settle();
        Screenshot("tour", Frame());
    }

private:
    std::string name_;
};

TEST_F(Tour, FromTheProjectFileToGeneratedC) {
    Open();
    GenerateTestProgram();
    Command(IDM_SAVE);
    RunBatch();
    Debug();
    Photograph();
    Quit();
}

}  // namespace
}  // namespace qv::test
