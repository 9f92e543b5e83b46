// What the engine knows apart from the loaded knowledge base. It outlives every debug run.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/api/shell_options.h"

namespace qv {

// The switches of the extended options dialog. The gaps are numbers without an effect in this edition.
enum SuppOption {
    SUPPOPT_TABLE_COMMENTS = 0,  // generated tables carry comments and the current values
    SUPPOPT_MONITOR_OUTPUTS = 2,
    SUPPOPT_GRID_SNAP = 3,  // results are rounded to the variable's resolution
    SUPPOPT_VALUE_LOG = 4,
    SUPPOPT_LISTING = 6,
    SUPPOPT_DECIMAL = 8,
    SUPPOPT_COUNT = 10,
};

// Seconds since 1970, UTC.
using TimeStamp = int64_t;
constexpr TimeStamp kNoTimeStamp = -1;

struct EngineSettings {
    ShellOptions options;
    std::bitset<SUPPOPT_COUNT> switches{1u << SUPPOPT_GRID_SNAP};
    bool addonMissing = false;
    std::string projectId;  // see MakeProjectId
    TimeStamp projectStamp = kNoTimeStamp;

    bool SuppGetOption(SuppOption option) const { return switches[option]; }
};

constexpr size_t kProjectIdLength = 8;

// The first eight letters, digits, blanks and underscores of a project's name, the blanks turned into underscores.
std::string MakeProjectId(std::string_view projectName);

}  // namespace qv
