// How large a documentation will be, and whether the drive has room for it, both in megabytes with three decimals.
#pragma once

#include <cstdint>

#include "docgen/logic/doc_settings.h"

namespace qv {

// What the estimate needs of the project.
struct DocModelFacts {
    uint32_t variables = 0;
    uint32_t terms = 0;
    uint32_t ruleBlocks = 0;
    uint32_t rules = 0;
    uint32_t titleLength = 0;
    uint32_t commentLength = 0;
    uint32_t worksheetArea = 0;  // twice the area, in pixels, of the rectangle around the worksheet's objects
};

double DocEstimateSize(const DocSettings& settings, const DocModelFacts& facts);

// The free bytes of a drive as the estimate is measured.
double DocFreeSpaceFromBytes(uint64_t freeBytes);

// Only a drive with less than three quarters of the estimate free is worth a question.
bool DocSpaceIsShort(double estimate, double freeSpace);

}  // namespace qv
