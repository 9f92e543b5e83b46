// What the program shell and the engine tell each other outside the debug bus.
#pragma once

#include <cstdint>

namespace qv {

// Codes of TSProjectMessage.
constexpr uint32_t PRJMSG_MODIFIED = 0x1;
constexpr uint32_t PRJMSG_LOADED = 0x2;
constexpr uint32_t PRJMSG_NOADDON = 0x4;
constexpr uint32_t PRJMSG_PRJNAME = 0x8;  // argument: const char*, the name without folder and extension
constexpr uint32_t PRJMSG_ONLINETICK = 0x10;
constexpr uint32_t PRJMSG_ONLINEBEGIN = 0x80;
constexpr uint32_t PRJMSG_SYSMODAL = 0x400;         // argument: 1 or 0
constexpr uint32_t PRJMSG_GUIBUILD = 0x800;         // argument: const char*
constexpr uint32_t PRJMSG_STARTUP = 0x1000;         // argument: 1 shows the start picture, 0 lets it go
constexpr uint32_t PRJMSG_ONLINENODETEXT = 0x3000;  // answer: const char*
constexpr uint32_t PRJMSG_PORTTEXT = 0x4000;        // argument: char[kPortTextSize]
constexpr int kPortTextSize = 33;

// Flags of TSnose.
constexpr uint32_t NOSE_SAVED = 1;
constexpr uint32_t NOSE_CLOSED = 2;
constexpr uint32_t NOSE_OPENED = 4;
constexpr uint32_t NOSE_COPY_SAVED = 8;

// The one event of TSParserEvent1 that acts; its record is the text of the TIMESTAMP value.
constexpr int PARSEREVENT_TIMESTAMP = 6;

// What TSGetShellName gives as the shell code.
constexpr char kShellCode[] = "QUORVEL";

// The entry for the Options menu in the table of menu bar positions that TSModifyMainMenu receives.
constexpr int kOptionsMenuEntry = 5;

}  // namespace qv
