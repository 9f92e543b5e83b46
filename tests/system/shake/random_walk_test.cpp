// A seeded walk of commands, clicks, drags and keys over the whole program, with its heaps poisoned: every new block
// filled with 0x55 and every freed one with 0xFEEEFEEE, and the ends of blocks watched, so that memory read after it
// was freed or before it was written takes the program down at once. Each walk takes its steps from the environment:
//
//     QUORVEL_WALK_STEPS   steps of each walk (kDefaultSteps)
//     QUORVEL_WALK_SEED    the seed of the first walk; the others follow it
//
// A failure names the seed and the steps that led to it, so that the walk can be taken again.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>

#include "base/text.h"
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "system/harness/probe/idle_probe.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

constexpr unsigned kDefaultSteps = 300;
constexpr unsigned kWalks = 4;
// The last steps that a failure lists.
constexpr size_t kStepsShown = 25;

constexpr char kImageOptions[] =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution Options\\QVWIN.EXE";
// The system's global flags: free blocks filled and checked, tails of blocks checked, parameters checked.
constexpr DWORD kHeapEnableTailCheck = 0x10;
constexpr DWORD kHeapEnableFreeCheck = 0x20;
constexpr DWORD kHeapValidateParameters = 0x40;
constexpr DWORD kPoisonFlags = kHeapEnableTailCheck | kHeapEnableFreeCheck | kHeapValidateParameters;
constexpr unsigned char kNewFill = 0x55;
constexpr unsigned char kFreedFill = 0xEE;

unsigned Setting(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

// The flags hold for each QVWIN.EXE that starts while this lives.
class PoisonedHeaps {
public:
    PoisonedHeaps() { WriteRegistryNumber(HKEY_LOCAL_MACHINE, kImageOptions, "GlobalFlag", kPoisonFlags); }
    PoisonedHeaps(const PoisonedHeaps&) = delete;
    PoisonedHeaps& operator=(const PoisonedHeaps&) = delete;
    ~PoisonedHeaps() { DeleteRegistryValue(HKEY_LOCAL_MACHINE, kImageOptions, "GlobalFlag"); }
};

constexpr int kKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB,  VK_DELETE, VK_BACK,       VK_F2,       VK_LEFT,  VK_RIGHT,
                         VK_UP,     VK_DOWN,   VK_HOME, VK_END,    VK_PRIOR,      VK_NEXT,     VK_SPACE, VK_INSERT,
                         'A',       'Z',       '1',     '5',       VK_OEM_PERIOD, VK_OEM_MINUS};
constexpr int kModifiers[] = {0, 0, 0, VK_SHIFT, VK_CONTROL, VK_MENU};

class RandomWalk : public ShakeTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::mt19937 random_;

    void SetUp() override {
        ShakeTest::SetUp();
        // Help and the text editor would start other programs.
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Help Folder", "NoHelp");
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor", WorkPath("NOEDITOR.EXE"));
        const std::set<int> commands = AllCommands();
        commands_.assign(commands.begin(), commands.end());
    }

    void StartPoisoned() {
        StartWithCrane();
        HeapAnswer heap{};
        const RemoteMemory memory(sizeof heap);
        Frame().Post(RegisterWindowMessageA(kHeapQuestion), 0, reinterpret_cast<LPARAM>(memory.address()));
        Program::Current().Settle();
        memory.Read(&heap, sizeof heap);
        ASSERT_EQ(heap.globalFlags & kPoisonFlags, kPoisonFlags);
        ASSERT_EQ(heap.newByte, kNewFill);
        ASSERT_EQ(heap.freedByte, kFreedFill);
    }

    // Takes one step and tells what it was.
    std::string Step() {
        const int kind = Pick(100);
        if (kind < 30) {
            const int command = commands_[Pick(commands_.size())];
            Command(command);
            AnswerAll(AnyAnswer(), FilesFor(command));
            return Format("command %d", command);
        }
        if (kind < 35) {
            const std::string name = Format("WALK%u.QVL", ++copies_);
            CopyIn("examples/CRANE.QVL", name);
            Command(IDM_OPEN);
            AnswerAll(Answer::Accept, {name});
            return "open " + name;
        }
        if (kind < 80) {
            const std::vector<HWND> windows = Windows();
            if (windows.empty())
                return "no window";
            const Ui window = windows[Pick(windows.size())];
            const RECT client = ClientRect(window);
            const auto point = [&] {
                return POINT{static_cast<LONG>(Pick(std::max<LONG>(client.right, 1))),
                             static_cast<LONG>(Pick(std::max<LONG>(client.bottom, 1)))};
            };
            const POINT at = point();
            // Only the window's own part: a caption in front takes the right button as a move of the mouse into
            // the system menu, and waits for its release in a loop that only takes the mouse's messages.
            POINT screen = at;
            ClientToScreen(window, &screen);
            const HWND hit = WindowFromPoint(screen);
            DWORD_PTR area = HTNOWHERE;
            SendMessageTimeoutA(hit, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y), SMTO_ABORTIFHUNG, 5000, &area);
            if ((hit != window && !IsChild(window, hit)) || area != HTCLIENT)
                return "covered";
            const std::string where =
                Format("%s %p at %ld,%ld", WindowClassName(window).c_str(), static_cast<void*>(window), at.x, at.y);
            if (kind < 55)
                window.Click(at);
            else if (kind < 63)
                window.Click(at, MouseButton::Right);
            else if (kind < 70)
                window.DoubleClick(at);
            else
                window.Drag(at, point());
            AnswerAll(AnyAnswer(), {kProject});
            return (kind < 55 ? "click " : kind < 63 ? "right click " : kind < 70 ? "double click " : "drag ") + where;
        }
        const int key = kKeys[Pick(std::size(kKeys))];
        const int modifier = kModifiers[Pick(std::size(kModifiers))];
        PressKey(key, modifier ? std::vector<int>{modifier} : std::vector<int>{});
        AnswerAll(AnyAnswer(), {kProject});
        return Format("key %d with %d", key, modifier);
    }

private:
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    Answer AnyAnswer() { return Pick(3) == 0 ? Answer::Refuse : Answer::Accept; }

    // The visible windows of the frame and of dialogs that stand beside it, down to the controls.
    std::vector<HWND> Windows() const {
        std::vector<HWND> windows;
        for (const HWND top : Program::Current().VisibleTopWindows()) {
            EnumChildWindows(
                top,
                [](HWND window, LPARAM list) {
                    // A help button would start the browser.
                    if (IsWindowVisible(window) && IsWindowEnabled(window) &&
                        WindowText(window).find("Help") == std::string::npos)
                        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&windows));
        }
        return windows;
    }

    std::vector<int> commands_;
    unsigned copies_ = 0;
};

TEST_P(RandomWalk, LeavesTheProgramWorking) {
    const unsigned seed = Setting("QUORVEL_WALK_SEED", 1) + GetParam();
    const unsigned steps = Setting("QUORVEL_WALK_STEPS", kDefaultSteps);
    random_.seed(seed);
    const PoisonedHeaps poisoned;
    StartPoisoned();
    std::deque<std::string> taken;
    for (unsigned step = 1; step <= steps && !HasFailure(); ++step) {
        try {
            taken.push_back(Format("%u: ", step) + Step());
        } catch (const std::exception& error) {
            taken.push_back(Format("%u: ", step) + error.what());
            ADD_FAILURE() << "seed " << seed;
        }
        if (!Program::Current().IsRunning()) {
            // Only a command or a key that the user may give ends the program, and then with code 0.
            EXPECT_EQ(Program::Current().ExitCode(), 0u) << "seed " << seed;
            if (!HasFailure()) {
                taken.push_back("restart");
                StartPoisoned();
            }
        }
        if (taken.size() > kStepsShown)
            taken.pop_front();
    }
    if (HasFailure()) {
        for (const std::string& line : taken)
            std::printf("  %s\n", line.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Shake, RandomWalk, ::testing::Range(0u, kWalks));

}  // namespace
}  // namespace qv::test
