// What the model asks of the engine. It hard-codes none of the engine's limits.
#pragma once

#include <cstdint>
#include <span>

#include "engine/api/profile_codes.h"
#include "model/records/basic_types.h"

namespace qv {

class EngineLimits {
public:
    // The low 16 bits of TSGetSysRestriction for a RESTR_ code. Some follow the base type last handed to the engine.
    virtual int Restriction(uint32_t code) const = 0;
    // The bits of TSGetFuzzification.
    virtual unsigned AllowedMethods(bool forInputs) const = 0;

    // The nearest values that the engine can hold.
    virtual double QuantiseDos(double dos) const = 0;
    virtual double QuantisePar(AggrOperator op, double par) const = 0;

    virtual bool AcceptsShape(TermShape shape, std::span<const TermPoint> points) const = 0;
    // The mean x of the highest points.
    virtual int ShapePeak(std::span<const TermPoint> points) const = 0;
    // The smallest round step that is not below one code unit.
    virtual double MinGrid(double min, double max, uint16_t minCode, uint16_t maxCode) const = 0;

    // While a debug mode runs, the kernel holds the project's structure, which must then stay as it is.
    virtual bool IsDebugging() const = 0;
    virtual bool IsAddonLoaded() const = 0;

    // ITFC_KIND_INPUT or ITFC_KIND_OUTPUT.
    int InterfaceLimit(ItfcKind kind) const {
        const int both = Restriction(RESTR_ITFCS);
        return kind == ITFC_KIND_INPUT ? both & 0xFF : both >> 8;
    }
    int TotalInterfaceLimit() const { return InterfaceLimit(ITFC_KIND_INPUT) + InterfaceLimit(ITFC_KIND_OUTPUT); }
    // Whether a point's degree can only be 0 or 1.
    bool HasSingleDegreeStep() const { return Restriction(RESTR_DEFYGRID) == Restriction(RESTR_MAXFUZZY); }

protected:
    ~EngineLimits() = default;
};

}  // namespace qv
