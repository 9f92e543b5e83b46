// The generator commands of the real program. What their files compute under a compiler is in tests/generated.
#include <future>

#include "base/file.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/kestil/profile.h"
#include "platform/win/dde.h"
#include "platform/win/registry.h"
#include "resources/ids/codegen.h"
#include "resources/ids/engine.h"
#include "runtime/dll/qvrun.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

// Whether the server acknowledges. A client of its own, on its own thread, since the answer waits for a dialog.
std::future<bool> ExecuteOverDde(std::string command) {
    // The test has to close that dialog before it calls get() on the future; in the other order
    // both threads would wait until the time-out.
    return std::async(std::launch::async, [command]() mutable {
        constexpr DWORD kPatienceMs = 120000;
        const PFNCALLBACK ignore = [](UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
            return HDDEDATA{};
        };
        // Declared before the conversation, so that the conversation is closed first and DDE shut
        // down after it. DDEML ties both to the thread that made them.
        const DdeInstance instance(ignore, APPCMD_CLIENTONLY);
        const UniqueDdeConversation conversation(
            DdeConnect(instance, DdeString(instance, "QVWIN"), DdeString(instance, "System"), nullptr));
        // The size counts the terminating null, so that the server gets a complete C string. Null
        // comes back for a refusal, but also for a time-out or a failed connection; false alone
        // does not tell which.
        return DdeClientTransaction(reinterpret_cast<BYTE*>(command.data()), command.size() + 1, conversation.get(),
                                    nullptr, 0, XTYP_EXECUTE, kPatienceMs, nullptr) != nullptr;
    });
}

// Drops words that are no numbers, so the record name in front vanishes: "#____11 0 0.5 2" gives
// 0, 0.5 and 2.
std::vector<double> NumbersOf(const std::string& line) {
    std::vector<double> numbers;
    for (const std::string& word : Split(line, " ")) {
        if (const auto number = ParseReal(word))
            numbers.push_back(*number);
    }
    return numbers;
}

class Generators : public SystemTest {
protected:
    void StartWith(const std::string& example, const Replacements& changes = {}) {
        Start({.project = CopyInChanged("examples/" + example, changes)});
    }

    // Closes the list of files and gives their names, without the work folder.
    Texts TakeFileList() {
        // The names are read before the button is pressed, since the list goes with its dialog.
        // Its paths are in lower case, so the work folder is lowered too, or it would not be
        // found. A subfolder stays in the result.
        const Ui dialog = WaitForDialog(IDC_GENFILES_BEEP);
        Texts names;
        for (const std::string& path : dialog[IDC_GENFILES_LIST].Items())
            names.push_back(ReplaceAll(path, ToLower(WorkPath()), ""));
        dialog[IDC_GENFILES_CLOSE].Press();
        return names;
    }

    Texts Generate(int command, const std::string& name) {
        Command(command);
        ChooseFile(WorkPath(name));
        return TakeFileList();
    }
};

TEST_F(Generators, CSourceAndHeaderAreListedWithTheirSizes) {
    StartWith("CRANE.QVL");
    Command(CMD_GEN_C);
    ChooseFile(WorkPath("CRANE"));
    const Ui dialog = WaitForDialog(IDC_GENFILES_BEEP);
    EXPECT_EQ(dialog[IDC_GENFILES_LIST].Selection(), 0);
    // Both sizes are taken while the dialog is open and looked for in the source's table below,
    // where they stand in decimal and hexadecimal: 300 would appear as "300 (012CH)".
    const int ram = std::stoi(dialog[IDC_GENFILES_FIRST_SIZE].Text());
    const int rom = std::stoi(dialog[IDC_GENFILES_SECOND_SIZE].Text());
    EXPECT_EQ(TakeFileList(), (Texts{"crane.c", "crane.h"}));

    const std::string source = ReadWorkFile("CRANE.C");
    EXPECT_NE(source.find(Format("| Total              | %5d (%04XH) | %5d (%04XH) |", ram, ram, rom, rom)),
              source.npos);
    EXPECT_NE(source.find(" Fuzzy Logic System: CRANE "), source.npos);
    EXPECT_NE(ReadWorkFile("CRANE.H").find("#define Drive_crane "), source.npos);

    // Cancelling is no failure, and the project is not left in the kernel.
    Command(CMD_GEN_C);
    WaitForDialog().Command(IDCANCEL);
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    // The typed extension is replaced, not extended, and the debugging started before survives the
    // generation.
    EXPECT_EQ(Generate(CMD_GEN_C, "WHILE.C"), (Texts{"while.c", "while.h"}));
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
}

TEST_F(Generators, EveryOtherCommandWritesItsFiles) {
    StartWith("CRANE.QVL");
    EXPECT_EQ(Generate(CMD_GEN_MATLAB, "A"), (Texts{"a.m"}));
    EXPECT_EQ(Generate(CMD_GEN_RUNTIME, "B"), (Texts{"b.qvr", "b.io"}));
    EXPECT_EQ(Generate(CMD_GEN_CPPCLASS, "C"), (Texts{"c.qvr", "c.io", "qvrc.cpp", "qvrc.h"}));
    EXPECT_EQ(Generate(CMD_GEN_VBCLASS, "D"), (Texts{"d.qvr", "d.io", "d.cls"}));
    EXPECT_EQ(Generate(CMD_GEN_VBACLASS, "E"), (Texts{"e.qvr", "e.io", "e.cls"}));
    EXPECT_NE(ReadWorkFile("D.cls").find("VERSION 1.0 CLASS"), std::string::npos);
    EXPECT_EQ(ReadWorkFile("E.cls").find("VERSION 1.0 CLASS"), std::string::npos);

    Command(CMD_GEN_COBOL);
    ChooseFile(WorkPath("OVERHEAD"));
    // Retry brings the file dialog back within the same command, so another name can be chosen at
    // once. The copybook gets the chosen name with a c added.
    AnswerBox(IDS_CAPTION_GENERATOR, IDS_COBOL_FILE_NAME, IDRETRY);
    ChooseFile(WorkPath("CRANE"));
    EXPECT_EQ(TakeFileList(), (Texts{"crane.cbl", "cranec.cpy"}));
}

// The header would define delicate_Fabric_washer twice, and the code would read the wrong value.
TEST_F(Generators, TwoValuesOfOneNameAreNamedAndNothingIsWritten) {
    // The renamed variable collides with a term. Term, variable and project are joined by
    // underscores, so term delicate of Fabric gives delicate_Fabric_washer, and so does a variable
    // delicate_Fabric in project washer.
    StartWith("WASHER.QVL", {{"Load", "delicate_Fabric"}});
    Command(CMD_GEN_C);
    ChooseFile(WorkPath("WASHER"));
    WaitUntil(
        "the box", [] { return Program::Current().OpenBox() != nullptr; }, Boxes::Allow);
    Screenshot("Generators.NameTwice");
    const std::string text = AnswerBox(IDS_CAPTION_GENERATOR, IDS_GEN_NAME_TWICE);
    EXPECT_TRUE(
        text.starts_with("\"delicate_Fabric\" and \"Fabric.delicate\" would both be named \"delicate_Fabric_washer\" "))
        << text;
    AnswerBox(IDS_CAPTION_COMPILER, IDS_GENERATION_FAILED);
    EXPECT_FALSE(FileExists(WorkPath("WASHER.C")));
    EXPECT_FALSE(FileExists(WorkPath("WASHER.H")));
}

TEST_F(Generators, TheFileDialogStartsWhereTheProjectWasLastOpenedOrSaved) {
    StartWith("CRANE.QVL");
    for (const char* folder : {"OPENED", "SAVED"})
        ASSERT_TRUE(CreateDirectoryA(WorkPath(folder).c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(WorkPath("CRANE.QVL").c_str(), WorkPath("OPENED\\CRANE.QVL").c_str(), TRUE));
    Command(IDM_OPEN);
    ChooseFile(WorkPath("OPENED\\CRANE.QVL"));
    Command(CMD_GEN_C);
    // A bare name, so the files land in whatever folder the dialog starts in, and the list then
    // shows which one that was.
    ChooseFile("B");
    EXPECT_EQ(TakeFileList(), (Texts{"opened\\b.c", "opened\\b.h"}));

    Command(IDM_SAVEAS);
    ChooseFile(WorkPath("SAVED\\CRANE.QVL"));
    Command(CMD_GEN_C);
    ChooseFile("C");
    EXPECT_EQ(TakeFileList(), (Texts{"saved\\c.c", "saved\\c.h"}));
}

TEST_F(Generators, WithControlHeldTheFilesAreNamedAfterTheProject) {
    StartWith("CRANE.QVL");
    // Wine forgets the key when the focus reaches the frame late; then the file dialog opens, and we try again.
    WaitUntil("the list of files", [&] {
        // Control is released before the wait, so that it does not act on later input. A dialog
        // without the control looked for is the file dialog, which is cancelled before the next
        // try.
        SetKey(VK_CONTROL, true);
        Command(CMD_GEN_C);
        SetKey(VK_CONTROL, false);
        const Ui dialog = WaitForDialog();
        if (GetDlgItem(dialog, IDC_GENFILES_BEEP))
            return true;
        dialog.Command(IDCANCEL);
        return false;
    });
    EXPECT_EQ(TakeFileList(), (Texts{"crane.c", "crane.h"}));
}

TEST_F(Generators, TheSelectedFileIsHandedToTheEditor) {
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor", "notepad.exe");
    StartWith("CRANE.QVL");
    Command(CMD_GEN_C);
    ChooseFile(WorkPath("MY CRANE.C"));
    const Ui dialog = WaitForDialog(IDC_GENFILES_BEEP);
    dialog[IDC_GENFILES_LIST].Select(1);
    dialog[IDC_GENFILES_VIEW].Press();
    Ui editor;
    // The window can appear before its title names the file, so both are polled together. Row 1 of
    // the list is the header, hence my crane.h.
    WaitUntil("the editor", [&] {
        editor = FindWindowA("Notepad", nullptr);
        return editor && editor.Text().starts_with("my crane.h");
    });
    editor.Post(WM_CLOSE);
    editor.WaitUntilGone();
}

TEST_F(Generators, OnlineCodeCarriesTheProjectText) {
    StartWith("CRANE.QVL", {{"ONLINE_CODE         = OFF", "ONLINE_CODE = ON"}, {"(OFF, PAR(1))", "(ON, PAR(1))"}});
    Generate(CMD_GEN_C, "CRANE");
    EXPECT_NE(ReadWorkFile("CRANE.C").find("static const BYTE QVL["), std::string::npos);
}

TEST_F(Generators, DdeCompileIsAcknowledgedOnlyWhenTheFilesAreWritten) {
    StartWith("CRANE.QVL");
    // This path is a folder, and the files are named after the project. The path further down
    // leads to a folder that was not created, so that generation fails and the server refuses.
    std::future<bool> answer = ExecuteOverDde("[Compile(22,\"" + WorkPath() + "\")]");
    EXPECT_EQ(TakeFileList(), (Texts{"crane.qvr", "crane.io"}));
    EXPECT_TRUE(answer.get());

    answer = ExecuteOverDde("[Compile(0,\"" + WorkPath("NOWHERE") + "\")]");
    AnswerBox(IDS_CAPTION_COMPILER, IDS_GENERATION_FAILED);
    EXPECT_FALSE(answer.get());
}

TEST_F(Generators, TheRuntimeDllGivesTheValuesOfBatchMode) {
    StartWith("CLIMATE.QVL");
    Generate(CMD_GEN_RUNTIME, "CLIMATE");
    Command(IDM_DEBUGBATCH);
    ChooseFile(CopyIn("examples/CLIMATE.PTN"));
    ChooseFile(WorkPath("BATCH.OUT"));
    WaitForDialog(IDCANCEL).Command(IDCANCEL);

    const UniqueModule library(LoadLibraryA((ShippedFolder() + "Runtime\\DLL\\QVRUN32.DLL").c_str()));
    // The null pointer passed in serves to carry the function's type. decltype does not evaluate
    // &qvrOpen, so no import library is needed, and the addresses come from the DLL at run time.
    const auto bind = [&]<class Function>(Function*, const char* name) {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library.get(), name)));
    };
    const auto open = bind(decltype(&qvrOpen){}, "qvrOpen");
    const auto set = bind(decltype(&qvrSetShellValue){}, "qvrSetShellValue");
    const auto get = bind(decltype(&qvrGetShellValue){}, "qvrGetShellValue");
    HQVRUN system = 0;
    ASSERT_TRUE(open && set && get && open(0, WorkPath("CLIMATE.QVR").c_str(), &system));

    constexpr QVRIOI kInputs = 3, kValues = 5;
    int records = 0;
    for (const std::string& line : Split(ReadWorkFile("BATCH.OUT"), "\r\n")) {
        if (!line.starts_with('#'))
            continue;
        const std::vector<double> batch = NumbersOf(line);
        ASSERT_EQ(batch.size(), kValues + 1) << line;
        // Values 0 to 2 are inputs, 3 and 4 outputs; a sixth number in the record is not compared.
        // The ascending order matters, as the inputs must be set before the outputs are read back.
        for (QVRIOI index = 0; index < kValues; ++index) {
            double value = batch[index];
            ASSERT_TRUE(index < kInputs ? set(system, index, value) : get(system, index, &value, nullptr));
            // Both sides go through %g, six significant digits, since batch mode hands over
            // printed text: 0.33333333 from the DLL and 0.333333 from the file agree.
            EXPECT_EQ(Format("%g", value), Format("%g", batch[index])) << line;
        }
        ++records;
    }
    // Without this, an output file with no record lines would pass, as the loop would have
    // compared nothing.
    EXPECT_GT(records, 40);
}

}  // namespace
}  // namespace qv::test
