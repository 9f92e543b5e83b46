// The project's time stamp, by which a target and a project file are known to hold the same project.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/kernel/engine_settings.h"

namespace qv {

TimeStamp ImgTimeNow();

// The present, for the head of a file: "Thu Dec 31 14:05:00 2026", or "unknown" when the clock fails.
std::string LocalDateText();

// As in the project file: 14 digits and "UT". "?" for no stamp.
std::string ImgFormatStamp(TimeStamp stamp);

// Without "UT" the digits are local time. kNoTimeStamp when they are no time that fits the 32 bits of TT_PRJID.
TimeStamp ImgParseStamp(std::string_view text);

// For people: "13:05:00 12/31/2026", in UTC. "?" for no stamp.
std::string StampDisplayText(TimeStamp stamp);

// The name of a project among the online nodes: its id, a dash and its stamp.
std::string OnlineNodeText(std::string_view projectId, TimeStamp stamp);

// Keeps a project's stamp in step with its file.
class StampKeeper {
public:
    explicit StampKeeper(TimeStamp& stamp) : stamp_(stamp) {}

    // The stamp of a file counts only once the whole project is loaded. A bad one is replaced at once.
    void ReadFromFile(std::string_view text, TimeStamp now);
    void ProjectLoaded(TimeStamp now);
    // A change gets a stamp of its own even in the second of the one before: a target or a file that holds the
    // previous stamp would otherwise pass for holding the changed project.
    void ProjectModified(TimeStamp now) { stamp_ = std::max(now, stamp_ + 1); }

    // Whether the stamp had to be replaced, and the project file does not hold the new one yet.
    bool renewed() const { return renewed_; }
    void FileIsCurrent() { renewed_ = false; }

    // What is appended to a saved project.
    std::string OnlineBlock() const;

private:
    TimeStamp& stamp_;
    TimeStamp fromFile_ = kNoTimeStamp;
    bool renewed_ = false;
};

}  // namespace qv
