#include "base/text.h"
#include "resources/ids/debug.h"
#include "resources/ids/variable_editor.h"
#include "resources/ids/worksheet.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using HelpMenu = FrameTest;

TEST_F(HelpMenu, F1OpensOnePageForTheWindowInUse) {
    // A browser that only notes the addresses it is given.
    const std::string browser = WriteWorkFile("BROWSER.BAT", "@echo %1>>" + WorkPath("URLS.TXT") + "\r\n");
    WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", '"' + browser + "\" %1");
    StartWithCrane();
    std::string expected;
    const auto expectHelp = [&](int context) {
        PressKey(VK_F1);
        expected += Format("#%d\"\r\n", context);
        std::string anchors;
        WaitUntil("the browser", [&] {
            anchors.clear();
            for (const std::string& line : Split(ReadWholeFile(WorkPath("URLS.TXT")).value_or(""), "\n"))
                anchors += Contains(line, "#") ? line.substr(line.find('#')) + '\n' : "";
            return anchors.size() >= expected.size();
        });
        EXPECT_EQ(anchors, expected);
    };
    Command(IDM_ARRANGEOUTPUTS);
    expectHelp(HELP_VARIABLE_EDITOR);
    Command(IDM_DEBUGINTERACTIVE);
    expectHelp(HELP_DEBUG_WINDOW);
    Frame().Child("Quorvel_projekt").Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    expectHelp(HELP_PROJECT_EDITOR);
}

TEST_F(HelpMenu, APageThatCannotBeOpenedIsNamed) {
    Start();
    Command(IDM_WEBNEWS);
    AnswerBox(MBCAP_INFORMATION, IDS_NO_WEB_ADDRESS);

    WriteRegistryText(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Web Address", "http://example.invalid");
    WriteRegistryText(HKEY_CLASSES_ROOT, ".htm", "", "TestPage");
    WriteRegistryText(HKEY_CLASSES_ROOT, "TestPage\\shell\\open\\command", "", R"("C:\No Such\Browser.EXE" -new %1)");
    Start({.language = Language::German});
    Command(IDM_WEBNEWS);
    const std::string text = AnswerBox(MBCAP_INFORMATION, IDS_BROWSER_NOT_STARTED);
    EXPECT_TRUE(Contains(text, "\nc:\\no such\\browser.exe\n")) << text;
    EXPECT_TRUE(text.ends_with("\nhttp://example.invalid/d_news.htm")) << text;

    Command(IDM_LOCALSUPPORT);
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_INFORMATION, IDS_PAGE_NOT_FOUND), ":\\fuzzy\\www\\d_qvedsp.htm"));
}

}  // namespace
}  // namespace qv::test
