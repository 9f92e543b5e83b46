// The engine's commands, as the user meets them in the program.
#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "engine/image/access_code.h"
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "resources/ids/engine.h"
#include "resources/ids/kestil.h"
#include "runtime/qvtables.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

class EngineCommands : public SystemTest {
protected:
    // The crane, with some of its text replaced.
    static std::string Crane(const Replacements& changes) { return CopyInChanged("examples/CRANE.QVL", changes); }
};

TEST_F(EngineCommands, TheProgramDoesNotStartWithoutItsKernelFile) {
    const std::string folder = CopyProgramFolder("Broken");
    DeleteFileA((folder + "\\QVKERNEL.DLL").c_str());
    Launch({.programFolder = folder});
    EXPECT_NE(AnswerBox(IDS_SYSTEM_NAME, IDS_KERNEL_FILE_MISSING).find("Broken\\QVKERNEL.DLL"), std::string::npos);
    AnswerBox(MBCAP_ERROR, 3);
    WaitForExit();
}

TEST_F(EngineCommands, TheAboutBoxWritesTheProgramInformation) {
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Service Pack", "b2");
    WriteRegistryText(HKEY_LOCAL_MACHINE, std::string(kProfileKey) + "\\User Info", "User", "Ada");
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor", "C:\\No Such\\Editor.exe");
    Start({.programFolder = CopyProgramFolder("My Programs")});
    Command(CMD_ABOUT);
    const Ui about = WaitForDialog(IDC_ABOUT_INFO);
    EXPECT_EQ(about[IDC_ABOUT_TITLE].Text(), "Tarrow Quorvel 1.0b Workbench");
    about[IDC_ABOUT_INFO].Press();
    AnswerBox(IDS_SYSTEM_NAME, IDS_NO_TEXT_EDITOR);
    about[IDOK].Press();

    const std::string text = ReadWorkFile("My Programs\\QVINFO.TXT");
    for (const char* line : {"\r\nEdition Name:                 Quorvel 1.0b Workbench\r\n",
                             "\r\nUser:                         Ada\r\nOrganization:                 \r\n\r\n",
                             "\r\nPlatform:                     Windows NT\r\n",
                             " Binaries -------------------\r\nQVWIN.EXE ", "\r\nexecuter.dll "})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

TEST_F(EngineCommands, ExtendedOptionsNeedShiftAndControlAndKeepOnlyWhatIsConfirmed) {
    constexpr int kSnap = IDC_EXTOPT_FIRST + SUPPOPT_GRID_SNAP;
    constexpr int kListing = IDC_EXTOPT_FIRST + SUPPOPT_LISTING;
    Start({.project = Crane({})});
    for (int button : {IDCANCEL, IDOK}) {
        const Ui dialog = OpenExtendedOptions();
        EXPECT_TRUE(dialog[kSnap].IsChecked());
        EXPECT_FALSE(dialog[kListing].IsChecked());
        dialog[kListing].SetChecked(true);
        dialog[button].Press();
    }
    EXPECT_TRUE(OpenExtendedOptions()[kListing].IsChecked());
}

TEST_F(EngineCommands, TheBaseTypeDecidesWhichGeneratorsAreOffered) {
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"8_BIT", {true, false, false}}, {"16_BIT", {true, true, true}}, {"DOUBLE", {true, false, true}}};
    for (const auto& [baseType, enabled] : cases) {
        Start({.project = Crane({{"16_BIT", baseType}})});
        EXPECT_EQ(enabled, (std::array{IsCommandEnabled(CMD_GEN_C), IsCommandEnabled(CMD_GEN_COBOL),
                                       IsCommandEnabled(CMD_GEN_CPPCLASS)}))
            << baseType;
        Quit();
    }
}

TEST_F(EngineCommands, ARuntimeFileCarriesTheProjectTextAndAHashOfThePassword) {
    Start({.project = Crane({{"ONLINE_CODE         = OFF", "ONLINE_CODE = ON"},
                             {"QVL_BUFFER          = (OFF", "QVL_BUFFER = (ON"},
                             {"PASSWORD            = OFF", "PASSWORD = ON"}})});
    Command(CMD_GEN_RUNTIME);
    ChooseFile(WorkPath("CRANE.QVR"));
    const Ui question = WaitForDialog(IDC_KESTIL_PASSWORD_AGAIN);
    question[IDC_KESTIL_PASSWORD].SetText("sesame");
    question[IDC_KESTIL_PASSWORD_AGAIN].SetText("sesame");
    question[IDOK].Press();
    WaitUntil("the runtime file", [] { return FileExists(WorkPath("CRANE.IO")); });

    const std::string image = ReadWorkFile("CRANE.QVR");
    ByteReader reader(AsBytes(image));
    const auto word = [&](size_t offset) { return reader.Seek(offset), reader.U16(); };
    const int textLength = word(word(2 * TT_STATE) + 2 * QVS_QVLUSED);
    EXPECT_GT(textLength, 500);
    EXPECT_EQ(word(2 * TT_QVLZIP) + textLength + textLength / 10, std::ssize(image));

    reader.Seek(word(2 * TT_PRJID));
    const TimeStamp stamp = reader.U32();
    EXPECT_STREQ(AsText(reader.Take(9)).data(), "CRANE");
    AccessCode code;
    std::ranges::copy(reader.Take(code.size()), code.begin());
    EXPECT_TRUE(SuppMatchesPassword(code, "sesame", stamp));
}

}  // namespace
}  // namespace qv::test
