// The columns of a data file: the names in its header, and the variables and terms that they stand for.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

class Project;
struct LingVar;

constexpr int kCrispColumn = -1;

struct DataColumn {
    std::string name;              // "Variable" or "Variable.term"
    LingVar* variable = nullptr;   // null when only names are read
    int termIndex = kCrispColumn;  // in the variable's term order

    bool isCrisp() const { return termIndex == kCrispColumn; }
};

// A message for the user: a string id, and the arguments of its format in their order.
struct DataFileError {
    int textId = 0;  // 0 when the user gave up and needs no message
    std::variant<std::monostate, char, long, std::string> first = {};
    std::string second = {};

    bool operator==(const DataFileError&) const = default;
};

struct DataHeader {
    std::vector<DataColumn> columns;  // the used ones, in file order
    std::vector<bool> used;           // for each column of the file up to the last used one
    int variableCount = 0;
};

}  // namespace qv
