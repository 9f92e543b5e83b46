/*
 * Opens the input as a runtime image and, once it is accepted, runs it with values spread over
 * their ranges. The tables are first copied into separate blocks and the system is pointed at the
 * copies, which the runs then use. The inputs come first among the values, and they alone may have
 * flag zero.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/qvimage.h"

// Whatever qvImageOpen accepts must be safe to describe and to run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<QvWord> work(size);
    QvImage image;
    if (!qvImageOpen(&image, data, size, work.data(), work.size()))
        return 0;

    // In blocks of their own, so that the sanitizer sees a step from one table into the next.
    QvSystem& system = image.system;
    std::vector<std::vector<uint8_t>> tables(TT_SIZE);
    for (int table = 0; table < TT_SIZE; ++table) {
        const bool hasBytes = table == TT_PRJID || table == TT_IONAMES || table == TT_QVLZIP || table == TT_BVRSHELL ||
                              (table >= TT_DEFUZ && table <= TT_RT);
        const auto* bytes = static_cast<const uint8_t*>(system.table[table]);
        tables[table].assign(bytes, bytes + system.count[table] * (hasBytes ? 1 : sizeof(QvWord)));
        system.table[table] = tables[table].data();
    }

    // Taken only after the copying, or it would still point into the old table.
    auto* io = static_cast<QvCode*>(system.table[TT_IO]);
    qvRun(&system);
    for (const unsigned step : {0, 1, 2, 3, 4}) {
        for (unsigned index = 0; index < system.count[TT_IO]; ++index) {
            const QvValueInfo info = qvDescribeValue(&system, index);
            if (std::strlen(qvImageValueName(&image, index)) >= size ||
                (info.flag == 0) != (index < system.inputValues))
                std::abort();
            // Moves each value through quarters of its range: for 0 to 200, step 1 and index 2
            // give 200 * 3 / 4 = 150.
            io[index] = static_cast<QvCode>(info.minimum + (info.maximum - info.minimum) * ((step + index) % 5) / 4);
        }
        qvRun(&system);
    }
    return 0;
}
