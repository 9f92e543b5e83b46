#include "shell/services/remote_records.h"

#include <map>

namespace qv {
namespace {

// The message that each lent record is meant for, by the record's address.
std::map<LPARAM, UINT>& LentRecords() {
    static std::map<LPARAM, UINT> records;
    return records;
}

}  // namespace

void RcuLend(UINT message, const void* record) {
    LentRecords()[reinterpret_cast<LPARAM>(record)] = message;
}

void RcuTakeBack(const void* record) {
    LentRecords().erase(reinterpret_cast<LPARAM>(record));
}

bool RcuIsLent(UINT message, LPARAM lParam) {
    const auto found = LentRecords().find(lParam);
    return found != LentRecords().end() && found->second == message;
}

}  // namespace qv
