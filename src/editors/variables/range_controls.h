#pragma once

#include <string>

#include "editors/variables/logic/range_values.h"
#include "platform/win/dialog.h"
#include "platform/win/number_field.h"

namespace qv {

// The range, code range, default and base variable, on the property sheet's range page and on the wizard's.
class RangeControls {
public:
    RangeControls(const Dialog& dialog, const Project& project) : dialog_(dialog), project_(project) {}

    void Init(const RangeValues& values, const std::string& baseVar);
    // The codes are fixed while debugging, and mean nothing to a target that computes in doubles.
    void LvPropEnableCodeRange() const;
    // Returns whether the command was one of these controls'.
    bool OnCommand(int id);

    RangeValues Read() const;
    std::string ReadBaseVar() const;
    void ShowLimits(double min, double max);

    // Both warn of a fault and put the focus on it.
    bool CheckBaseVar() const;
    bool CheckNumbers(bool checkDefault) const;

private:
    const Dialog& dialog_;
    const Project& project_;
    NumberField min_;
    NumberField max_;
    NumberField default_;
    NumberField minCode_;
    NumberField maxCode_;
};

}  // namespace qv
