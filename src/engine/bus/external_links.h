// The value interface for outside clients, the add-on and batch mode. `by` (EXTLINK_BY_ID or EXTLINK_BY_INDEX) tells
// how `variable` names a variable. Nothing here runs a pass; with `announce` the windows are told the value that is
// read.
#pragma once

#include <optional>
#include <string_view>

#include "engine/api/query_records.h"
#include "engine/bus/engine_core.h"

namespace qv {

class ExternalLinks {
public:
    explicit ExternalLinks(EngineCore& engine) : engine_(engine), kernel_(engine.kernel()) {}

    // The input or output of exactly this name.
    bool ExtLinkGetLvIndex(std::string_view name, int by, int& variable, int16_t& kind) const;

    // `value` names the variable in the form that `to` does not.
    bool ExtLinkIndexConversion(int value, int to, int& converted) const;

    bool ExtLinkGetRange(int by, int variable, double& min, double& max) const;

    // EXTLINK_VALUE, EXTLINK_DEFAULT or 0.
    int ExtLinkGetCrispValue(int by, int variable, double& value, bool announce);

    // One degree, or all of them for a number that is no term's.
    bool ExtLinkGetFuzzyValues(int by, int variable, int term, double* degrees, bool announce);

    bool ExtLinkSetCrispValue(int by, int variable, double value);
    bool ExtLinkSetFuzzyValue(int by, int variable, int term, double degree);
    bool ExtLinkNeuroChange4PMBF(double x, int by, int variable, int leftTerm, int centreTerm, int rightTerm);

private:
    const KtVariable* Resolve(int by, int variable) const;

    EngineCore& engine_;
    Kernel& kernel_;
};

}  // namespace qv
