// The project's options for code generation and the online link. QVWIN owns the one instance and hands it to the
// engine whole (DBGM_SETOPTIONS) after every change.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

enum BaseType : char {
    BTYPE_8_BIT = '8',
    BTYPE_16_BIT = '1',
    BTYPE_32_BIT = '3',
    BTYPE_DOUBLE = 'd',
};

enum CType : char {
    CTYPE_ANSI = 'a',
    CTYPE_KR = 'k',
    CTYPE_NONE = '0',
};

enum OnlineChannel : uint16_t {
    CHANNEL_RS232 = 1,
    CHANNEL_SFS = 3,
    CHANNEL_DLL = 5,
};

constexpr uint32_t kTimeoutTickMs = 55;

// The layout is fixed: 324 bytes. The switches are 0 for off and anything else for on; the initial values are the
// options of a new project.
struct ShellOptions {
    uint32_t refreshTimeMs = 55;  // ONLINE_REFRESHTIME
    uint32_t timeoutTicks = 20;   // ONLINE_TIMEOUTCOUNT, in units of kTimeoutTickMs
    OnlineChannel channel = CHANNEL_RS232;
    char channelLibrary[262] = {};
    int32_t publicIo = 1;
    int32_t fastCmbf = 0;
    int32_t fastCoa = 1;
    int32_t fileCode = 0;
    int32_t onlineCode = 0;
    int32_t comments = 1;
    CType cType = CTYPE_ANSI;
    char cTypePadding[3] = {};
    int32_t qvlBuffer = 0;
    int32_t password = 0;
    int32_t traceBuffer = 0;       // ONLINE_TRACE_BUFFER
    uint32_t traceBufferSize = 0;  // its PAR, in bytes
    uint32_t reserved = 0;
    BaseType baseType = BTYPE_DOUBLE;
    char baseTypePadding[3] = {};

    bool operator==(const ShellOptions&) const = default;
};

static_assert(sizeof(ShellOptions) == 324);
static_assert(offsetof(ShellOptions, channelLibrary) == 10 && offsetof(ShellOptions, publicIo) == 272);
static_assert(offsetof(ShellOptions, cType) == 296 && offsetof(ShellOptions, baseType) == 320);

}  // namespace qv
