// Arithmetic coding with 32-bit intervals.
#pragma once

#include "base/bytes.h"

namespace qv {

// How often each symbol is expected.
class SymbolModel {
public:
    explicit SymbolModel(const std::vector<uint32_t>& frequencies);

    // Makes the symbol likelier. Old counts are halved now and then, so the model follows the data.
    void Count(int symbol);

    uint32_t Below(int symbol) const { return cumulative_[symbol]; }
    uint32_t total() const { return cumulative_.back(); }
    int SymbolAt(uint32_t share) const;

private:
    std::vector<uint32_t> cumulative_;
};

// The interval that encoder and decoder narrow in step.
class CodeInterval {
protected:
    static constexpr uint64_t kQuarter = 1ull << 30;
    static constexpr uint64_t kHalf = 2 * kQuarter;

    void Narrow(const SymbolModel& model, int symbol);
    // Doubles the interval when it fits one half or the middle, and tells what was taken off first; else -1.
    int64_t Widen();

    uint64_t low_ = 0;
    uint64_t high_ = 4 * kQuarter;
};

class ArithmeticEncoder : CodeInterval {
public:
    void Encode(const SymbolModel& model, int symbol);
    Bytes Finish();

private:
    void Emit(bool bit);
    void PutBit(bool bit);

    Bytes code_;
    size_t bitCount_ = 0;
    size_t undecidedBits_ = 0;
};

class ArithmeticDecoder : CodeInterval {
public:
    explicit ArithmeticDecoder(std::span<const uint8_t> code);
    int Decode(const SymbolModel& model);
    // True once more bits were needed than a complete code could have lacked.
    bool exhausted() const { return position_ > 8 * code_.size() + kLookAhead; }

private:
    static constexpr size_t kLookAhead = 32;
    void ShiftIn();

    std::span<const uint8_t> code_;
    size_t position_ = 0;
    uint64_t value_ = 0;
};

}  // namespace qv
