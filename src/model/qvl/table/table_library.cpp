/*
 * Hands out the keyword table by index, null for any other.
 */
#include "model/qvl/table/keyword_table.h"

extern "C" void QvlGetTable(int index, const void** table) {
    if (table)
        *table = index == qv::kKeywordTableIndex ? &qv::QvlKeywordTable() : nullptr;
}
