// The serial port of the kernel support library, as the serial link uses it: telegrams in, telegrams out. The port is
// polled, since a port on a pseudo-terminal under Wine reports no comm events and no modem lines.
#pragma once

#include <windows.h>
#include <prsht.h>

#include <string>

#include "platform/win/handles.h"

namespace qv {

struct SerialSettings {
    int port = 1;  // COM1 ...
    int baud = 9600;
    int dataBits = 8;
    char parity = 'N';  // N, E, O
    int stopBits = 1;   // 1 or 2
};

constexpr int kSerialPortMax = 16;

// From the user's registry; what is missing or out of range keeps its default.
SerialSettings SuppLoadSerialSettings();
void SuppSaveSerialSettings(const SerialSettings& settings);
// "COM2: 19200 baud, 8 data bits, no parity, 1 stop bit", in the language of the resources.
std::string SuppDescribeSerialSettings(const SerialSettings& settings);

// What the registered routine is told.
using SerialNotification = void (*)(HWND window);
// Codes of SuppSerialNotify.
constexpr int SERIALNOTE_NONE = 0;
constexpr int SERIALNOTE_TELEGRAM = 2;  // once per complete input telegram

// Opens the port of these settings, configured for reads that never wait; empty when it cannot be opened.
UniqueHandle SuppOpenComPort(const SerialSettings& settings);

// Registers the routine and the period, in milliseconds, at which the open port is polled; SERIALNOTE_NONE removes it.
void SuppSerialNotify(int code, SerialNotification routine, int periodMs);
// Opens the port of the saved settings for the window, closing an open one first.
bool SuppSerialOpen(HWND window, int mode);
// Also when it is closed.
void SuppSerialClose();
bool SuppSerialIsOpen();
// Whether an input telegram waits for its cycle.
bool SuppSerialHasInput();

// The number of values of the oldest input telegram; 0 when there is none.
size_t SuppSerialValueCount();
// The next value of the oldest input telegram; false when there is none or it has no more.
bool SuppSerialGetValue(HWND window, double& value);
// Done with the oldest input telegram; false when none was being read or it had values left.
bool SuppSerialEndInput(HWND window);
// Adds a value to the output telegram, which goes out with the last one.
bool SuppSerialPutValue(HWND window, double value, bool last);

// The routine that the serial link registers: asks the window for one cycle.
void SuppSerialCycleReady(HWND window);

// The port's settings page "TERMINAL" for the preferences sheet; it saves what is applied.
PROPSHEETPAGEA SuppTerminalPage();

}  // namespace qv
