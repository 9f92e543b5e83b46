// An add-on library for tests. It writes a line for each call, and does on command what only code inside the program
// can do. Its files lie in the tests' work folder.
#pragma once

namespace qv::test {

constexpr char kAddonFile[] = "recording_addon.dll";
constexpr char kAddonLog[] = "C:\\QVTEST\\addon.log";

// While this file holds a record's number, the add-on wants no samples from that one on.
constexpr char kAddonStopSamples[] = "C:\\QVTEST\\addon.stop";

// While this file exists, the add-on shows a box when it has the samples, so that the status line can be seen.
constexpr char kAddonPauseSamples[] = "C:\\QVTEST\\addon.pause";

// While this file exists, the add-on refuses to start.
constexpr char kAddonRefusal[] = "C:\\QVTEST\\addon.refuse";

constexpr char kAddonTemporaryProject[] = "C:\\QVTEST\\project.tmp";
constexpr char kAddonProjectName[] = "..\\elsewhere\\model";

// Commands that send CTLM_SAVEPROJECT and CTLM_LOADPROJECT with the two above.
constexpr int kAddonSaveCopy = 12100;
constexpr int kAddonLoadCopy = 12101;

// Records "Objects <windows> <GDI objects>" of the program.
constexpr int kAddonCountObjects = 12102;

// Drops this file on the frame.
constexpr int kAddonDropFile = 12103;
constexpr char kAddonDroppedFile[] = "C:\\QVTEST\\Crane.Qvl.old";

// Sends the frame the telegram kAddonTelegram from a buffer of its own, as the engine's side does, and records
// "Telegram <answer> <the buffer>" once the frame is done with it.
constexpr int kAddonSendTelegram = 12104;
constexpr char kAddonTelegram[] = "0123456789";

}  // namespace qv::test
