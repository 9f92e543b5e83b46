// A fuzzy system behind a handle of QVRUN32.DLL.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/qvimage.h"

namespace qv {

class OpenSystem {
public:
    // The range of an i/o value, and how shell units map to its codes.
    struct Value {
        QvValueInfo info;
        double shellMin = 0;
        double shellMax = 0;
        double grid = 0;
    };

    // Null unless the bytes are a sound runtime image.
    static std::unique_ptr<OpenSystem> Open(std::string_view bytes);

    bool hasShellValues() const { return image_.baseType == 'd'; }
    unsigned inputCount() const { return image_.system.inputValues; }
    unsigned outputCount() const { return image_.system.outputValues; }
    unsigned valueCount() const { return inputCount() + outputCount(); }

    // `index` must be below valueCount, and for setting below inputCount.
    const Value& value(unsigned index) const { return values_[index]; }
    const char* Name(unsigned index) const { return qvImageValueName(&image_, index); }
    void SetCode(unsigned index, QvCode code);
    void SetShell(unsigned index, double shell);
    QvCode Code(unsigned index);
    double Shell(unsigned index);
    bool IsDefault(unsigned index);

private:
    OpenSystem() = default;
    bool ReadRanges();
    void Compute();
    QvCode* io() const { return static_cast<QvCode*>(image_.system.table[TT_IO]); }

    std::vector<QvWord> tables_;
    QvImage image_ = {};  // points into tables_
    std::vector<Value> values_;
    unsigned long flags_ = 0;
    bool computed_ = false;
};

}  // namespace qv
