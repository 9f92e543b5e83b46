// Codes of the online link, the trace and the serial link.
#pragma once

namespace qv {

// Actions of TSOnline.
enum OnlineAction {
    ONL_OPEN = 1,
    ONL_CLOSE,
    ONL_COUNT,
    ONL_MATCHNAME,
    ONL_GETNAME,  // answer: const char*
    ONL_UPLOAD,
    ONL_SIGNAL,
    ONL_SETPASSWORD,
    ONL_PROPERTIES,
    ONL_CONNECT,
    ONL_CONNECT2,
    ONL_DISCONNECT,
    ONL_COMPARE,
    ONL_DOWNLOAD,
    ONL_STORESOURCE,
    ONL_CHANNELFLAG,
    ONL_STAMPDIFFERS,
    ONL_STAMPUPDATE,
    ONL_LISTCHANGED,
    ONL_KEEPPASSWORDS,
};

// Added to the target of ONL_UPLOAD: only ask whether it holds project text.
constexpr int ONL_UPLOAD_QUERY = 0x10000000;

// The two trace recorders.
constexpr int TRACE_ON_PC = 0;
constexpr int TRACE_ON_TARGET = 1;

// Status from TSGetTraceInfo.
constexpr int TRACESTATE_EMPTY = 1;
constexpr int TRACESTATE_WAITING = 2;
constexpr int TRACESTATE_RECORDING = 4;
constexpr int TRACESTATE_COMPLETE = 8;
constexpr int TRACESTATE_STOPPED = 16;

// Codes of TSGetTraceBuffer.
constexpr int TRACEREAD_REWIND = 1;
constexpr int TRACEREAD_IDS = 2;
constexpr int TRACEREAD_NEXT = 4;

// Codes of TSSerialLink.
constexpr int SERIAL_OPEN = 1;
constexpr int SERIAL_CYCLE = 2;
constexpr int SERIAL_CLOSE = 4;

}  // namespace qv
