// How the harness learns that the program has worked off its messages. It hooks the program's message queue with
// idle_probe.dll and posts a question, whose wParam is its own thread; the hook posts the same message back, with
// wParam nonzero while more messages wait.
#pragma once

inline constexpr char kIdleQuestion[] = "QuorvelTestsIdleQuestion";
