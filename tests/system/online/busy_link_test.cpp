// Commands that come while the online link shows a box: the box's message loop takes them, and they must not take
// the channel or its list of targets away from the work that the box interrupts.
#include <windows.h>

#include "base/text.h"
#include "engine/online/logic/wire_format.h"
#include "platform/win/handles.h"
#include "resources/ids/engine.h"
#include "resources/ids/kestil.h"
#include "resources/ids/online.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

// Each round lets a target die in the middle of the reading; the program that freed the list under it wrote into freed
// memory, which ended it at a later Connect.
constexpr int kRounds = 3;
// Enough targets that reading them all takes a while.
const std::string kManyTargets = "-" + ReplaceAll(std::string(99, ','), ",", ",-");

class BusyLinkTest : public OnlineTest {
protected:
    // The request that waits for the target selects one: the targets are being read, which no online cycle does.
    // It is read with every sharing allowed, lest the target fail to take it or the program to replace it.
    static bool TargetSelected() {
        const UniqueHandle file(CreateFileA((TargetProcess::Folder() + "\\" + kSharedRequestFile).c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE)
            return false;
        Bytes bytes(kWireHeaderSize + kWireMaxPayload);
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
            return false;
        bytes.resize(read);
        const std::optional<WireFrame> frame = DecodeFrame(bytes);
        return frame && frame->command == WireCommand::Select;
    }

    bool ChannelClosed() const { return Tree().Children(Online()).empty(); }

    // The program lives and lists the target that answers now.
    void ExpectTheChannelToOpenAgain() const {
        Connect();
        EXPECT_EQ(Tree().Children(Channel()).size(), 1u);
        EXPECT_TRUE(Program::Current().IsRunning());
    }
};

// Going online with a protected target asks for its password, and the Disconnect that comes meanwhile closes the
// channel: the connection is not made, and the list of targets that it was made with stays whole until then.
TEST_F(BusyLinkTest, ADisconnectUnderThePasswordOfAConnectionClosesTheChannelAfterIt) {
    const TargetProcess target("--targets - --period 10");
    StartOnline(Language::English, ReplaceAll(kFixProject, "PASSWORD            = OFF;", "PASSWORD            = ON;"));
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    ChooseNewPassword("secret");
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);

    // The targets were read anew on leaving, so going online again asks for the password.
    Command(IDM_DEBUGONLINEEDIT);
    const Ui password = WaitForDialog(IDC_KESTIL_PASSWORD);
    Command(IDM_ONLINEDISCONNECT);
    WaitUntil(
        "the tree without the channel", [&] { return ChannelClosed(); }, Boxes::Allow);
    GivePassword("secret");
    password.WaitUntilGone();
    Program::Current().Settle();
    EXPECT_FALSE(IsCommandChecked(IDM_DEBUGONLINEEDIT)) << "the channel was closed";
    EXPECT_TRUE(ChannelClosed());
    ExpectTheChannelToOpenAgain();
}

// Leaving online debugging reads every target anew. A target that dies in the middle of that leaves a read
// unanswered, and the Disconnect posted then comes in under the channel's box.
TEST_F(BusyLinkTest, ADisconnectAsTheTargetDiesAfterOnlineDebuggingClosesTheChannelOnce) {
    StartOnline();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const TargetProcess target("--targets " + kManyTargets + " --period 10");
        Connect();
        OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
        WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
        Command(IDM_DEBUGONLINEEDIT);
        WaitUntil(
            "the targets read anew", [] { return TargetSelected(); }, Boxes::Allow);
        target.Kill();
        Command(IDM_ONLINEDISCONNECT);
        AnswerBox(IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR);
        WaitUntil("the channel closed", [&] { return ChannelClosed(); });
        Program::Current().Settle();
    }
    const TargetProcess target("--targets - --period 10");
    ExpectTheChannelToOpenAgain();
}

}  // namespace
}  // namespace qv::test
