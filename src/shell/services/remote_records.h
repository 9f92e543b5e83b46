// The records that the remote-control server lends to the frame with the RCUM_ messages.
//
// Any program can send those messages, and an address in lParam means nothing outside its own process. So the frame
// follows only the address of a live Lent<Record> of the right type:
//
//     Lent<RcuFileState> request({kRcuOpenProject, path});
//     LRESULT answer = SendMessageA(AppFrame(), RCUM_FILESTATE, RCUM_TAG, request.lParam());
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "resources/ids/messages.h"

namespace qv {

enum RcuFileOperation { kRcuNewProject = 0, kRcuOpenProject = 1 };

enum RcuStateOperation {
    kRcuMove = 0,
    kRcuMoveAndSize = 1,
    kRcuShow = 3,
    kRcuStartRemoteMode = 4,
    kRcuStopMode = 5,
    kRcuStartInteractive = 11,
    kRcuStartOnlineEdit = 12,
    kRcuStartOnlineView = 13,
};

enum RcuWindow { kRcuFrame = 100, kRcuProjectEditor = 101, kRcuNoWindow = 102 };

struct RcuFileState {
    static constexpr UINT kMessage = RCUM_FILESTATE;
    int operation = kRcuNewProject;
    std::string path;
};

struct RcuSetState {
    static constexpr UINT kMessage = RCUM_SETSTATE;
    int operation = kRcuMove;
    int window = kRcuNoWindow;
    int showCommand = SW_HIDE;
    RECT rect{};
};

// Filled by the frame. A nonzero high word of wParam asks for the first interface, 0 for the next.
struct RcuInterface {
    static constexpr UINT kMessage = RCUM_GETITFC;
    char kind = 0;
    char method = 0;
    int engineIndex = 0;
    std::string name;
};

struct RcuVariableName {
    static constexpr UINT kMessage = RCUM_GETONLINEINDEX;
    std::string name;
};

struct RcuCrispValue {
    static constexpr UINT kMessage = RCUM_SETCRISPVAL;
    std::uint16_t engineIndex = 0;
    double value = 0;
};

struct RcuSetCrispValues {
    static constexpr UINT kMessage = RCUM_SETCRISPVALS;
    std::vector<RcuCrispValue> values;
};

struct RcuGetCrispValues {
    static constexpr UINT kMessage = RCUM_GETCRISPVALS;
    struct Entry {
        std::uint16_t engineIndex = 0;
        double value = 0;  // filled by the frame, like wasRead
        bool wasRead = false;
    };
    std::vector<Entry> entries;
};

// Filled by the frame; the rectangle and the show state only when `window` is kRcuFrame.
struct RcuGetState {
    static constexpr UINT kMessage = RCUM_GETSTATE;
    int window = 0;
    std::string path;
    int state = 0;
    RECT rect{};
    int showState = SW_HIDE;
};

void RcuLend(UINT message, const void* record);
void RcuTakeBack(const void* record);
bool RcuIsLent(UINT message, LPARAM lParam);

// A record that the frame may use for as long as this object lives.
template <class Record>
class Lent {
public:
    explicit Lent(Record record = {}) : record_(std::move(record)) { RcuLend(Record::kMessage, &record_); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    ~Lent() { RcuTakeBack(&record_); }

    LPARAM lParam() { return reinterpret_cast<LPARAM>(&record_); }
    Record& operator*() { return record_; }
    Record* operator->() { return &record_; }

    // The record that a message's lParam stands for, or null when none is lent at that address.
    static Record* From(LPARAM lParam) {
        return RcuIsLent(Record::kMessage, lParam) ? reinterpret_cast<Record*>(lParam) : nullptr;
    }

private:
    Record record_;
};

}  // namespace qv
