// Computing on the PC for a device that sends its inputs over a serial port.
#pragma once

#include <windows.h>
#include <prsht.h>

namespace qv {

// Takes a SERIAL_ code.
bool TSSerialLink(int code, HWND window);

// Fills in the preferences page of the port's settings. False when there is no such page.
bool TSInitTerminalPage(PROPSHEETPAGEA& page);

}  // namespace qv
