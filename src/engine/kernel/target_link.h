// What the kernel asks of a connected target, so that an edit during a run takes effect there too.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/kernel/kernel_tables.h"

namespace qv {

// The writes take their data from the kernel's tables and answer whether the target took it. `more` announces that
// another write of the same change follows at once. A term number equal to the term count means all terms.
class TargetLink {
public:
    virtual ~TargetLink() = default;

    virtual bool TgtWriteCrisp(const KtVariable& variable) = 0;
    virtual bool TgtWriteFourPoints(const KtVariable& input, int term) = 0;
    virtual bool TgtWriteTermPoints(const KtVariable& input, int term) = 0;
    virtual bool TgtWriteShape(const KtVariable& input, int term) = 0;
    virtual bool TgtWriteDefuz(bool more, const KtVariable& output) = 0;
    virtual bool TgtWriteXcom(bool more, const KtVariable& output, int term) = 0;
    virtual bool TgtWriteWeights(bool more, const KtVariable& output, int term) = 0;
    virtual bool TgtWriteRuleByte(int block, int position, uint8_t value) = 0;
    virtual std::optional<uint8_t> TgtReadRuleByte(int block, int position) = 0;
};

}  // namespace qv
