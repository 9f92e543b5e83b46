// The systems that are measured: complete rule bases with MIN aggregation and COM, in 16 bit.
#pragma once

#include "support/project_maker.h"
#include "support/test_generator.h"

namespace qv::bench {

struct SystemSize {
    const char* name;
    int inputs;
    int terms;
};

constexpr SystemSize kSmall{"SMALL", 2, 5};
constexpr SystemSize kLarge{"LARGE", 4, 7};

// The project, loaded into a kernel.
struct System : TestGenerator {
    explicit System(SystemSize size) : TestGenerator(size.name) {
        options.publicIo = false;
        MakeCompleteSystem(project, size.inputs, size.terms);
        Load();
    }
};

}  // namespace qv::bench
