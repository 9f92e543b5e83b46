/*
 * Estimates the size of a documentation from the chosen options and the project's counts, and
 * compares it with the free space of a drive. DocEstimateSize adds a fixed or a per-item amount
 * for each part, following the nesting of the options, so an inner option counts only under its
 * outer one. DocSpaceIsShort then takes that sum and the result of DocFreeSpaceFromBytes.
 */
#include "docgen/logic/doc_estimate.h"

#include <cmath>

namespace qv {
namespace {

// Bytes that each part of the document takes, as measured on typical documents.
constexpr uint32_t kFrame = 80;
constexpr uint32_t kStyles = 20000;
constexpr uint32_t kGeneral = 400;
constexpr uint32_t kGeneralWithoutAuthor = 160;
constexpr uint32_t kSettings = 1200;
constexpr uint32_t kStatistics = 1040;
constexpr uint32_t kStructureText = 750;
constexpr uint32_t kLinkedPicture = 100;
constexpr uint32_t kVariablesText = 200000;
constexpr uint32_t kRow = 80;
constexpr uint32_t kInterfaceTable = 560;
constexpr uint32_t kListWithText = 2020;
constexpr uint32_t kListWithoutText = 1120;
constexpr uint32_t kSubsectionWithComment = 380;
constexpr uint32_t kSubsectionTail = 80;
constexpr uint32_t kEmbeddedEditor = 195000;
constexpr uint32_t kPointRow = 320;
constexpr uint32_t kPointTable = 400;
constexpr uint32_t kRuleBlocksText = 1600;
constexpr uint32_t kParameters = 880;
constexpr uint32_t kRuleTable = 400;

}  // namespace

double DocEstimateSize(const DocSettings& s, const DocModelFacts& m) {
    // Unsigned 32-bit arithmetic throughout, as the estimate has always been made.
    uint32_t e = kFrame + m.titleLength + kStyles;
    if (s.On(DocFlag::General))
        e += s.On(DocFlag::GeneralAuthor) ? kGeneral : kGeneralWithoutAuthor;
    if (s.On(DocFlag::Settings, DocFlag::SettingsOptions))
        e += kSettings;
    if (s.On(DocFlag::Project)) {
        if (s.On(DocFlag::ProjectComment))
            e += m.commentLength;
        if (s.On(DocFlag::ProjectStatistics))
            e += kStatistics;
    }
    if (s.On(DocFlag::Structure) && m.variables > 0) {
        if (s.On(DocFlag::StructureText))
            e += kStructureText;
        if (s.On(DocFlag::StructureFigure))
            e += s.On(DocFlag::PictureFiles) ? kLinkedPicture : m.worksheetArea;
    }
    const uint32_t v = m.variables;
    if (s.On(DocFlag::Variables) && v > 0) {
        if (s.On(DocFlag::VariablesText))
            e += kVariablesText;
        if (s.On(DocFlag::VariablesInterfaces))
            e += kRow * v + kInterfaceTable;
        if (s.On(DocFlag::VariablesList))
            e += kRow * v + (s.On(DocFlag::VariablesText) ? kListWithText : kListWithoutText);
        if (s.On(DocFlag::VariablesEach)) {
            // The tail is added once, not per variable: ten variables with comments make 380 * 10
            // + 80 = 3880 bytes.
            e += (s.On(DocFlag::VariablesComment) ? kSubsectionWithComment : kRow) * v + kSubsectionTail;
            if (s.On(DocFlag::VariablesFigure))
                e += (s.On(DocFlag::PictureFiles) ? kLinkedPicture : kEmbeddedEditor) * v;
            if (s.On(DocFlag::VariablesPoints))
                e += kPointRow * m.terms + kPointTable;
        }
    }
    const uint32_t r = m.ruleBlocks;
    if (s.On(DocFlag::RuleBlocks) && r > 0) {
        if (s.On(DocFlag::RuleBlocksText))
            e += kRuleBlocksText;
        if (s.On(DocFlag::RuleBlocksEach)) {
            e += (s.On(DocFlag::RuleBlocksComment) ? kSubsectionWithComment : kRow) * r;
            if (s.On(DocFlag::RuleBlocksParameters))
                e += kParameters;
            if (s.On(DocFlag::RuleBlocksRules))
                e += kRow * m.rules + kRuleTable;
        }
    }
    // The integer division drops the remainder, which leaves three decimals: 20080 bytes make 19
    // and so 0.019.
    return (e / 1024) * 0.001;
}

double DocFreeSpaceFromBytes(uint64_t freeBytes) {
    // Whole thousands only: 1234567 bytes make 1234 and so 1.234.
    return static_cast<double>(freeBytes / 1000) * 0.001;
}

bool DocSpaceIsShort(double estimate, double freeSpace) {
    // Evaluated from left to right in floating point, so 4 / 3 is never rounded down to 1. For an
    // estimate of 4, free space of 2.9 gives about 3.87 and is short, while 3 gives 4 and is
    // enough.
    return freeSpace * 4 / 3 < estimate;
}

}  // namespace qv
