/*
 * Reads any input as project text; the resulting project must survive saving and rereading.
 */
#include "base/bytes.h"
#include "fuzz/reads_back.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::TestProject test;
    qv::ReadProjectText(test.project, qv::AsText({data, size}));
    qv::RequireReadsBack(test.project);
    return 0;
}
