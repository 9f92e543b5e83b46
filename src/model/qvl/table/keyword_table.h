// The keywords of the project file. The program gets them from QVTABLE.DLL; tests link them directly.
#pragma once

#include <cstddef>

namespace qv {

struct Keyword {
    const char* word;
    int token;
};

struct KeywordTable {
    const Keyword* entries;  // Sorted by word.
    std::size_t count;
};

const KeywordTable& QvlKeywordTable();

// QVTABLE.DLL's one export stores the address of the table with the given index, or null when there is none.
using QvlGetTableProc = void (*)(int index, const void** table);
inline constexpr int kQvlGetTableOrdinal = 2;
inline constexpr int kKeywordTableIndex = 0;

}  // namespace qv
