// A remark: a one-line label on the worksheet, without meaning for the fuzzy system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/records/basic_types.h"

namespace qv {

class Project;

constexpr size_t kMaxRemarkLength = 128;
constexpr size_t kMaxFaceNameLength = 31;

// The fields of a LOGFONT, unzoomed.
struct RemarkFont {
    int height = -16;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 700;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 3;
    uint8_t clipPrecision = 2;
    uint8_t quality = 1;
    uint8_t pitchAndFamily = 0x22;  // variable pitch, Swiss
    std::string faceName = "Arial";
};

// The part of a remark that undo brings back.
struct RemarkDefinition {
    std::string text;
    Colour colour = 0;
    RemarkFont font;
};

struct Remark : RemarkDefinition, std::enable_shared_from_this<Remark> {
    explicit Remark(Project& owner) : project(owner) {}
    Remark(const Remark&) = delete;

    Project& project;
    bool inProject = false;
    Placement placement;
};

// Adds a remark to the project.
Remark& RemarkCreate(Project& project, RemarkDefinition definition = {});
// The same as a change by the user: one undo step, and the project is modified.
Remark& RemarkCreateWithUndo(Project& project, RemarkDefinition definition);
// Without `withUndo` the remark is destroyed at once.
void RemarkDelete(Remark& remark, bool withUndo = true);

// Tells the observers, after a field was written.
void RemarkNotify(Remark& remark);

void RemarkSetText(Remark& remark, std::string_view text);  // cuts it to its limit
void RemarkSetPos(Remark& remark, int x, int y);
// The font of old projects, which stored nothing but a height.
void RemarkSetLegacyFont(Remark& remark, int8_t height);

// Records the remark as it is now, ahead of a change.
void RemarkPushUndo(Remark& remark);
// Gives it a new text, font and colour as one undo step, and marks the project modified.
void RemarkChange(Remark& remark, RemarkDefinition definition);

}  // namespace qv
