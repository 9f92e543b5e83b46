/*
 * Fills an ExecuterTable with lambdas that forward to a kernel. They capture nothing, so that they
 * convert to plain function pointers, and find the kernel through one static pointer. Another call
 * of ExportsOf redirects the tables made before as well, and the kernel must outlive their use.
 */
#pragma once

#include "engine/api/executer.h"
#include "engine/kernel/kernel.h"

namespace qv {

// The exports that a batch calls, straight on a kernel.
inline ExecuterTable ExportsOf(Kernel& kernel) {
    static Kernel* current;
    current = &kernel;
    ExecuterTable exports = {};
    exports.SetCrispValue = [](LvId id, double value) -> int { return current->SetCrispValue(id, value); };
    exports.ExtLinkSetFuzzyValue = [](int, int id, int term, double degree) -> int {
        return current->SetFuzzyValue(id, term, degree);
    };
    exports.FuzzyTask = [](int) { return current->FuzzyTask(), 0; };
    exports.ExtLinkGetCrispValue = [](int, int id, double* value, int) -> int {
        const CrispValueRecord result = current->GetCrispValue(id).value();
        *value = result.value;
        return result.valid ? EXTLINK_VALUE : EXTLINK_DEFAULT;
    };
    // The term counts from 0: term 2 requests three values and takes the last.
    exports.ExtLinkGetFuzzyValues = [](int, int id, int term, double* degree, int) {
        return *degree = current->GetFuzzyValues(id, term + 1).value().values[term], 1;
    };
    return exports;
}

}  // namespace qv
