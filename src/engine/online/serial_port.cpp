/*
 * Exchanges telegrams of numbers over one serial port and keeps that port's settings in the
 * registry, with a property page to edit them. SuppSerialOpen loads the settings, opens the port
 * and starts a timer, whose Poll feeds the received bytes to the telegram reader and calls the
 * registered routine for what arrived. The front telegram is then read value by value, and
 * SuppSerialEndInput must follow to uncover the next one. Results go the other way, gathered until
 * the last value and sent as one telegram. All of this shares a single Port without a lock, and
 * the timer needs a message loop on the thread that started it.
 */
#include "engine/online/serial_port.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "base/path.h"
#include "engine/online/logic/telegram.h"
#include "engine/support/support.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "platform/win/registry.h"
#include "resources/ids/messages.h"
#include "resources/ids/serial.h"

namespace qv {
namespace {

// The four lists serve both the page, which offers them, and loading, which accepts nothing else.
// A rate added here can therefore be chosen and also survives a reload.
constexpr std::array kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr std::array kDataBits = {7, 8};
// These letters are also what the registry stores, so changing one makes saved settings
// unreadable.
constexpr std::array kParities = {'N', 'E', 'O'};
constexpr std::array kStopBits = {1, 2};
constexpr DWORD kQueueBytes = 1024;
// A write can block its caller for up to this long.
constexpr DWORD kWriteTimeoutMs = 1000;

const std::string& SettingsKey() {
    static const std::string key = JoinPath(kProfileKey, "Serial Port");
    return key;
}

template <class Range, class Value>
bool Offered(const Range& range, Value value) {
    return std::ranges::find(range, value) != range.end();
}

// Any letter other than E and O counts as no parity, here and in ParityCode.
UINT ParityText(char parity) {
    return parity == 'E' ? IDS_SERIAL_EVEN_PARITY : parity == 'O' ? IDS_SERIAL_ODD_PARITY : IDS_SERIAL_NO_PARITY;
}

BYTE ParityCode(char parity) {
    return parity == 'E' ? EVENPARITY : parity == 'O' ? ODDPARITY : NOPARITY;
}

// One port for the whole program, as there is one serial link.
struct Port {
    // INVALID_HANDLE_VALUE, not null, marks the port as closed.
    HANDLE handle = INVALID_HANDLE_VALUE;
    HWND window = nullptr;
    SerialNotification routine = nullptr;
    int periodMs = 0;
    UINT_PTR timer = 0;
    bool polling = false;  // the routine may pump messages, and so bring the timer back
    TelegramReader reader;
    // Index into the front telegram; it must return to 0 whenever that telegram is dropped.
    size_t nextValue = 0;
    std::vector<double> output;
};

Port& ThePort() {
    static Port port;
    return port;
}

void StopTimer() {
    Port& port = ThePort();
    if (port.timer)
        KillTimer(nullptr, port.timer);
    // Zero means no timer, so stopping twice is harmless.
    port.timer = 0;
}

// Takes in what has arrived, and tells the routine of each telegram that is complete.
void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    Port& port = ThePort();
    if (port.polling || port.handle == INVALID_HANDLE_VALUE)
        return;
    port.polling = true;
    // Both counts are summed before and after reading, and the difference is the number of calls
    // to make. With one telegram waiting before and three after, and no overrun, the routine is
    // called twice.
    const size_t before = port.reader.waiting() + static_cast<size_t>(port.reader.overrun());
    DWORD errors = 0;
    COMSTAT status{};
    // Goes on until the driver's queue is empty, since one read takes at most a buffer's worth:
    // 1500 waiting bytes need a read of 1024 and one of 476.
    while (ClearCommError(port.handle, &errors, &status) && status.cbInQue > 0) {
        uint8_t bytes[kQueueBytes];
        DWORD read = 0;
        if (!ReadFile(port.handle, bytes, std::min<DWORD>(status.cbInQue, sizeof bytes), &read, nullptr) || !read)
            break;
        port.reader.Take(std::span(bytes, read));
    }
    const size_t arrived = port.reader.waiting() + static_cast<size_t>(port.reader.overrun()) - before;
    // The routine is looked up again before each call, because a call may itself have removed it
    // through SuppSerialNotify.
    for (size_t n = 0; n < arrived && port.routine; ++n)
        port.routine(port.window);
    port.polling = false;
}

// Both opening the port and registering a routine end here, so they may come in either order; the
// timer starts once handle, routine and a positive period are all present.
void StartTimer() {
    Port& port = ThePort();
    StopTimer();
    // Without a window Windows picks the timer's id itself, so the returned value must be kept for
    // KillTimer.
    if (port.handle != INVALID_HANDLE_VALUE && port.routine && port.periodMs > 0)
        port.timer = SetTimer(nullptr, 0, static_cast<UINT>(port.periodMs), Poll);
}

bool Configure(HANDLE handle, const SerialSettings& settings) {
    DCB control{.DCBlength = sizeof(DCB)};
    // The current state is read first so that the fields not set below keep the driver's values.
    if (!SetupComm(handle, kQueueBytes, kQueueBytes) || !GetCommState(handle, &control))
        return false;
    control.BaudRate = static_cast<DWORD>(settings.baud);
    control.ByteSize = static_cast<BYTE>(settings.dataBits);
    control.Parity = ParityCode(settings.parity);
    control.fParity = settings.parity != 'N';
    control.StopBits = settings.stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    control.fBinary = TRUE;
    control.fOutxCtsFlow = FALSE;
    control.fOutxDsrFlow = FALSE;
    control.fDtrControl = DTR_CONTROL_ENABLE;
    control.fRtsControl = RTS_CONTROL_ENABLE;
    control.fOutX = FALSE;
    control.fInX = FALSE;
    // Reads take what is there and return at once; the poll asks how much that is first.
    COMMTIMEOUTS timeouts{.ReadIntervalTimeout = MAXDWORD, .WriteTotalTimeoutConstant = kWriteTimeoutMs};
    // Purging comes last, so that bytes received under the previous line settings don't reach the
    // reader.
    return SetCommState(handle, &control) && SetCommTimeouts(handle, &timeouts) &&
           PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

class TerminalPage final : public PropertyPage {
public:
    TerminalPage() : PropertyPage("TERMINAL", HELP_SERIAL_PORT) {}

private:
    bool OnInit() override {
        const SerialSettings settings = SuppLoadSerialSettings();
        std::vector<int> ports(kSerialPortMax);
        // Yields 1, 2, 3 and so on up to kSerialPortMax, as port numbers start at 1.
        std::ranges::generate(ports, [port = 0]() mutable { return ++port; });
        Fill(IDC_SERIAL_PORT, settings.port, ports, "COM");
        Fill(IDC_SERIAL_BAUD, settings.baud, kBaudRates);
        Fill(IDC_SERIAL_DATA_BITS, settings.dataBits, kDataBits);
        Fill(IDC_SERIAL_STOP_BITS, settings.stopBits, kStopBits);
        const ItemList parity = List(IDC_SERIAL_PARITY);
        for (const char code : kParities)
            parity.Add(UtLoadString(SuppGetResources(), ParityText(code)), code);
        parity.Select(std::max(parity.FindData(settings.parity), 0));
        // Has to follow the filling of all five lists, because the summary is made from their
        // selections.
        ShowSummary();
        return true;
    }

    void Fill(int id, int current, std::span<const int> values, const std::string& prefix = {}) const {
        const ItemList list = List(id);
        for (const int value : values)
            list.Add(prefix + std::to_string(value), value);
        // A value that is not in the list selects the first entry instead of leaving the list
        // without a selection.
        list.Select(std::max(list.FindData(current), 0));
    }

    // Reads the settings from the data attached to the selected entries, not from their texts, so
    // "COM3" gives 3.
    SerialSettings Chosen() const {
        const auto chosen = [this](int id) {
            const ItemList list = List(id);
            return static_cast<int>(list.Data(std::max(list.Selection(), 0)));
        };
        return {.port = chosen(IDC_SERIAL_PORT),
                .baud = chosen(IDC_SERIAL_BAUD),
                .dataBits = chosen(IDC_SERIAL_DATA_BITS),
                .parity = static_cast<char>(chosen(IDC_SERIAL_PARITY)),
                .stopBits = chosen(IDC_SERIAL_STOP_BITS)};
    }

    void ShowSummary() const { SetText(IDC_SERIAL_SUMMARY, SuppDescribeSerialSettings(Chosen())); }

    bool OnCommand(int id, int notification) override {
        if (notification == CBN_SELCHANGE) {
            ShowSummary();
            MarkChanged();
            return true;
        }
        return PropertyPage::OnCommand(id, notification);
    }

    bool OnApply() override {
        // Only saves: a port that is already open keeps its settings until SuppSerialOpen runs
        // again.
        SuppSaveSerialSettings(Chosen());
        return true;
    }
};

}  // namespace

// Each value is checked by itself, and one that is missing or not offered leaves the default of
// that field alone. A stored rate of 14400, for example, is ignored while the stored port still
// counts.
SerialSettings SuppLoadSerialSettings() {
    SerialSettings settings;
    const auto number = [](const char* name) { return ReadRegistryNumber(HKEY_CURRENT_USER, SettingsKey(), name); };
    if (const auto port = number("Port"); port && *port >= 1 && *port <= kSerialPortMax)
        settings.port = static_cast<int>(*port);
    if (const auto baud = number("Baud"); baud && Offered(kBaudRates, static_cast<int>(*baud)))
        settings.baud = static_cast<int>(*baud);
    if (const auto bits = number("Data Bits"); bits && Offered(kDataBits, static_cast<int>(*bits)))
        settings.dataBits = static_cast<int>(*bits);
    if (const auto parity = ReadRegistryText(HKEY_CURRENT_USER, SettingsKey(), "Parity");
        parity && parity->size() == 1 && Offered(kParities, parity->front()))
        settings.parity = parity->front();
    if (const auto bits = number("Stop Bits"); bits && Offered(kStopBits, static_cast<int>(*bits)))
        settings.stopBits = static_cast<int>(*bits);
    return settings;
}

void SuppSaveSerialSettings(const SerialSettings& settings) {
    WriteRegistryNumber(HKEY_CURRENT_USER, SettingsKey(), "Port", static_cast<DWORD>(settings.port));
    WriteRegistryNumber(HKEY_CURRENT_USER, SettingsKey(), "Baud", static_cast<DWORD>(settings.baud));
    WriteRegistryNumber(HKEY_CURRENT_USER, SettingsKey(), "Data Bits", static_cast<DWORD>(settings.dataBits));
    WriteRegistryText(HKEY_CURRENT_USER, SettingsKey(), "Parity", std::string(1, settings.parity));
    WriteRegistryNumber(HKEY_CURRENT_USER, SettingsKey(), "Stop Bits", static_cast<DWORD>(settings.stopBits));
}

std::string SuppDescribeSerialSettings(const SerialSettings& settings) {
    return FormatText(UtLoadString(SuppGetResources(), IDS_SERIAL_DESCRIPTION),
                      {settings.port, settings.baud, settings.dataBits,
                       UtLoadString(SuppGetResources(), ParityText(settings.parity)), settings.stopBits});
}

// SERIALNOTE_NONE clears routine and period, which leaves the timer stopped even while the port
// stays open.
void SuppSerialNotify(int code, SerialNotification routine, int periodMs) {
    Port& port = ThePort();
    port.routine = code == SERIALNOTE_NONE ? nullptr : routine;
    port.periodMs = code == SERIALNOTE_NONE ? 0 : periodMs;
    StartTimer();
}

UniqueHandle SuppOpenComPort(const SerialSettings& settings) {
    // The device prefix is needed for COM10 and above, which Windows doesn't open by the plain
    // name.
    const std::string name = "\\\\.\\COM" + std::to_string(settings.port);
    // A share mode of 0 makes the port exclusive: a second open fails until this handle is closed.
    HANDLE handle = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    // Owns the handle from here on, so a failed Configure closes it again.
    UniqueHandle port(handle);
    if (!Configure(handle, settings))
        return {};
    return port;
}

bool SuppSerialOpen(HWND window, int) {
    // Must come before the new open, since the same port could not be opened while still held. If
    // the open then fails, no port is open.
    SuppSerialClose();
    UniqueHandle handle = SuppOpenComPort(SuppLoadSerialSettings());
    if (!handle)
        return false;
    Port& port = ThePort();
    port.handle = handle.release();
    port.window = window;
    StartTimer();
    return true;
}

// Drops unread telegrams and unsent values, but keeps routine and period, so reopening resumes the
// notifications.
void SuppSerialClose() {
    Port& port = ThePort();
    StopTimer();
    if (port.handle != INVALID_HANDLE_VALUE)
        CloseHandle(port.handle);
    port.handle = INVALID_HANDLE_VALUE;
    port.window = nullptr;
    port.reader.Clear();
    port.nextValue = 0;
    port.output.clear();
}

bool SuppSerialIsOpen() {
    return ThePort().handle != INVALID_HANDLE_VALUE;
}

bool SuppSerialHasInput() {
    return ThePort().reader.hasTelegram();
}

size_t SuppSerialValueCount() {
    const Port& port = ThePort();
    return port.reader.hasTelegram() ? port.reader.Front().size() : 0;
}

// Returns false, leaving value untouched, when no telegram waits or its values are used up.
bool SuppSerialGetValue(HWND, double& value) {
    Port& port = ThePort();
    if (!port.reader.hasTelegram() || port.nextValue >= port.reader.Front().size())
        return false;
    value = port.reader.Front()[port.nextValue++];
    return true;
}

// Drops the front telegram whether or not it was read completely. With three values of which two
// were read, the result is false and the next telegram still starts at its first value.
bool SuppSerialEndInput(HWND) {
    Port& port = ThePort();
    if (!port.reader.hasTelegram())
        return false;
    // A telegram with more values than the project has inputs belongs to another project.
    const bool whole = port.nextValue == port.reader.Front().size();
    port.reader.Drop();
    port.nextValue = 0;
    return whole;
}

bool SuppSerialPutValue(HWND, double value, bool last) {
    Port& port = ThePort();
    if (port.handle == INVALID_HANDLE_VALUE)
        return false;
    port.output.push_back(value);
    if (!last)
        return true;
    const std::optional<std::string> telegram = FormatTelegram(port.output);
    // Cleared before the outcome is known, so the values of a failed telegram don't end up in the
    // next one.
    port.output.clear();
    DWORD written = 0;
    return telegram &&
           WriteFile(port.handle, telegram->data(), static_cast<DWORD>(telegram->size()), &written, nullptr) &&
           written == telegram->size();
}

void SuppSerialCycleReady(HWND window) {
    // Posted rather than sent, so the caller continues at once and the window handles the message
    // later from its queue.
    PostMessageA(window, CTLM_SERIALCYCLE, 0, 0);
}

PROPSHEETPAGEA SuppTerminalPage() {
    static TerminalPage page;
    return page.UtFillPropPage();
}

}  // namespace qv
