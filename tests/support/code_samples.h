// What the kernel computes for random inputs, to hold a target's results against. Link `support`.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/kernel/kernel.h"

namespace qv {

struct CodeSample {
    std::vector<Code> codes;     // the i/o values, inputs first
    std::vector<double> shells;  // the same in shell units; the outputs on their grid
    uint32_t flags = 0;
};

// The ends of the ranges and the corners of the terms come up often. FORCE outputs have their defaults, as on a target.
std::vector<CodeSample> MakeCodeSamples(Kernel& kernel, int count);

}  // namespace qv
