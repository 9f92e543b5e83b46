/*
 * Loads a runtime image and runs it on demand, translating between codes and shell units. Open
 * fills tables_, which must keep its storage because image_ points into it, and ReadRanges checks
 * the limits that later conversions divide by. Setting an input marks the outputs stale; the next
 * read runs the tables again.
 */
#include "runtime/dll/open_system.h"

#include <algorithm>
#include <cmath>

#include "base/bytes.h"
#include "base/numbers.h"

namespace qv {

std::unique_ptr<OpenSystem> OpenSystem::Open(std::string_view bytes) {
    std::unique_ptr<OpenSystem> system(new OpenSystem);
    system->tables_.resize(bytes.size());
    if (!qvImageOpen(&system->image_, AsBytes(bytes).data(), bytes.size(), system->tables_.data(), bytes.size()) ||
        !system->ReadRanges())
        return nullptr;
    // Sends the image's own starting inputs through SetCode, so that they too lie within their
    // ranges before the first run.
    for (unsigned index = 0; index < system->inputCount(); ++index)
        system->SetCode(index, system->io()[index]);
    return system;
}

bool OpenSystem::ReadRanges() {
    const QvSystem& system = image_.system;
    const auto* codes = static_cast<const QvCode*>(system.table[TT_BVRCODE]);
    ByteReader shells({static_cast<const uint8_t*>(system.table[TT_BVRSHELL]), system.count[TT_BVRSHELL]});
    for (unsigned index = 0; index < valueCount(); ++index) {
        Value& value = values_.emplace_back(Value{qvDescribeValue(&system, index)});
        if (!hasShellValues())
            continue;
        const QvCode minimum = codes[2 * index], span = codes[2 * index + 1];
        value.info.minimum = minimum;
        // The sum wraps in a QvCode: with 16-bit codes, 65000 and a span of 1000 give 464, which
        // the check below rejects.
        value.info.maximum = static_cast<QvCode>(minimum + span);
        value.shellMin = shells.F64();
        value.shellMax = shells.F64();
        value.grid = shells.F64();
        if (value.info.maximum <= minimum || !std::isnormal(value.shellMax - value.shellMin) ||
            value.shellMax < value.shellMin || !std::isnormal(value.grid))
            return false;
    }
    return true;
}

void OpenSystem::SetCode(unsigned index, QvCode code) {
    io()[index] = std::clamp(code, values_[index].info.minimum, values_[index].info.maximum);
    computed_ = false;
}

void OpenSystem::SetShell(unsigned index, double shell) {
    const Value& value = values_[index];
    const double span = value.info.maximum - value.info.minimum;
    const double offset = (shell - value.shellMin) * span / (value.shellMax - value.shellMin);
    // The offset is clipped while still a double, because converting one that does not fit a
    // QvCode is undefined. A NaN fails the comparison and gives the minimum.
    SetCode(index, static_cast<QvCode>(value.info.minimum + (offset > 0 ? UtRound(std::min(offset, span)) : 0)));
}

void OpenSystem::Compute() {
    if (!computed_)
        flags_ = qvRun(&image_.system);
    computed_ = true;
}

QvCode OpenSystem::Code(unsigned index) {
    Compute();
    return io()[index];
}

// On the variable's grid, as the debugger shows it.
double OpenSystem::Shell(unsigned index) {
    const Value& value = values_[index];
    const double span = value.info.maximum - value.info.minimum;
    const double shell = (Code(index) - value.info.minimum) * (value.shellMax - value.shellMin) / span + value.shellMin;
    // Rounding to the grid can pass the end of the range: with 0 to 11 and a grid of 3, 11 becomes
    // 12 and is clamped back.
    return std::clamp(UtRound(shell / value.grid) * value.grid, value.shellMin, value.shellMax);
}

bool OpenSystem::IsDefault(unsigned index) {
    Compute();
    return (flags_ & values_[index].info.flag) != 0;
}

}  // namespace qv
