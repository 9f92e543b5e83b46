// How the harness learns that the program has worked off its messages. It hooks the program's message queue with
// idle_probe.dll and posts a question, whose wParam is its own thread; the hook posts the same message back, with
// wParam nonzero while more messages wait.
#pragma once

inline constexpr char kIdleQuestion[] = "QuorvelTestsIdleQuestion";

// Wine keeps menus inside their process, so the hook also reads the frame's menu. The harness posts this message to
// the frame, with the command in wParam and the address of a MenuAnswer in the program's memory in lParam.
inline constexpr char kMenuQuestion[] = "QuorvelTestsMenuQuestion";

struct MenuAnswer {
    bool exists;
    unsigned state;
    char text[300];
};

// A second hook posts every message of the debug bus that a window is sent to the test's window of this class, with
// the receiver in wParam.
inline constexpr char kBusSpyClass[] = "QuorvelTestsBusSpy";
constexpr unsigned kFirstBusMessage = 11024;
constexpr unsigned kLastBusMessage = 11199;

// A third question counts what the program holds, so that a test can see what a window leaves behind. The harness
// posts it to the frame with the address of a HandleCount in the program's memory in lParam. Wine answers 0 to
// GetGuiResources, so the hook looks each handle up: Wine takes a handle without its upper word as the live one of
// its slot.
inline constexpr char kCountQuestion[] = "QuorvelTestsCountQuestion";

struct HandleCount {
    unsigned windows;  // of the process, message-only ones included
    unsigned menus;
    unsigned icons;  // cursors too
    unsigned gdiObjects;
    unsigned reportedGdi;  // by GetGuiResources
    unsigned reportedUser;
};

// A fourth question tells how the program's heaps treat blocks, for tests that poison its memory: the harness posts
// it with the address of a HeapAnswer.
inline constexpr char kHeapQuestion[] = "QuorvelTestsHeapQuestion";

struct HeapAnswer {
    unsigned globalFlags;     // of the process, as the system took them at its start
    unsigned char newByte;    // the first byte of a block just allocated and not yet written
    unsigned char freedByte;  // the first byte past the heap's own words of a block just freed
};
