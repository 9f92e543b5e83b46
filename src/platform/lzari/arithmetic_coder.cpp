#include "platform/lzari/arithmetic_coder.h"

#include <algorithm>
#include <numeric>

namespace qv {

SymbolModel::SymbolModel(const std::vector<uint32_t>& frequencies) : cumulative_(frequencies.size() + 1) {
    std::partial_sum(frequencies.begin(), frequencies.end(), cumulative_.begin() + 1);
}

void SymbolModel::Count(int symbol) {
    constexpr uint32_t kMaxTotal = 1 << 15;
    for (auto sum = cumulative_.begin() + symbol + 1; sum != cumulative_.end(); ++sum)
        ++*sum;
    if (total() < kMaxTotal)
        return;
    std::adjacent_difference(cumulative_.begin(), cumulative_.end(), cumulative_.begin());
    for (uint32_t& frequency : cumulative_)
        frequency = (frequency + 1) / 2;
    std::partial_sum(cumulative_.begin(), cumulative_.end(), cumulative_.begin());
}

int SymbolModel::SymbolAt(uint32_t share) const {
    return static_cast<int>(std::upper_bound(cumulative_.begin(), cumulative_.end(), share) - cumulative_.begin()) - 1;
}

void CodeInterval::Narrow(const SymbolModel& model, int symbol) {
    const uint64_t width = high_ - low_;
    high_ = low_ + width * model.Below(symbol + 1) / model.total();
    low_ += width * model.Below(symbol) / model.total();
}

int64_t CodeInterval::Widen() {
    for (const uint64_t offset : {uint64_t{0}, kHalf, kQuarter}) {
        if (low_ >= offset && high_ <= offset + kHalf) {
            low_ = 2 * (low_ - offset);
            high_ = 2 * (high_ - offset);
            return static_cast<int64_t>(offset);
        }
    }
    return -1;
}

void ArithmeticEncoder::Encode(const SymbolModel& model, int symbol) {
    Narrow(model, symbol);
    for (int64_t offset; (offset = Widen()) >= 0;) {
        if (offset == kQuarter)
            ++undecidedBits_;
        else
            Emit(offset == kHalf);
    }
}

Bytes ArithmeticEncoder::Finish() {
    ++undecidedBits_;
    Emit(low_ >= kQuarter);
    return std::move(code_);
}

void ArithmeticEncoder::Emit(bool bit) {
    PutBit(bit);
    for (; undecidedBits_ > 0; --undecidedBits_)
        PutBit(!bit);
}

void ArithmeticEncoder::PutBit(bool bit) {
    if (bitCount_ % 8 == 0)
        code_.push_back(0);
    code_.back() |= bit << (7 - bitCount_++ % 8);
}

ArithmeticDecoder::ArithmeticDecoder(std::span<const uint8_t> code) : code_(code) {
    while (position_ < kLookAhead)
        ShiftIn();
}

int ArithmeticDecoder::Decode(const SymbolModel& model) {
    const int symbol =
        model.SymbolAt(static_cast<uint32_t>(((value_ - low_ + 1) * model.total() - 1) / (high_ - low_)));
    Narrow(model, symbol);
    for (int64_t offset; (offset = Widen()) >= 0;) {
        value_ -= offset;
        ShiftIn();
    }
    return symbol;
}

void ArithmeticDecoder::ShiftIn() {
    const size_t byte = position_ / 8;
    value_ = 2 * value_ + (byte < code_.size() ? (code_[byte] >> (7 - position_ % 8)) & 1 : 0);
    ++position_;
}

}  // namespace qv
