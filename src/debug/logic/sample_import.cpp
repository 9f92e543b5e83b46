#include "debug/logic/sample_import.h"

namespace qv {

SampleImportResult HandOverSamples(const SampleHandOver& steps, std::span<double> values) {
    SampleImportResult result;
    for (;;) {
        const DataRead read = steps.read(values);
        if (read == DataRead::End)
            return result;
        if (read == DataRead::Error || result.handedOver == kMaxHandedOverSamples) {
            result.failed = true;
            return result;
        }
        if (!steps.add(values, result.handedOver))
            return result;
        if (++result.handedOver % kSampleProgressStep == 0)
            steps.progress(result.handedOver);
    }
}

}  // namespace qv
