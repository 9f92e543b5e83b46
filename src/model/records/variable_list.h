// Variables as members of the project.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/ling_var.h"

namespace qv {

// Whether there is room for one more variable; warns when there is not.
bool LvListCheckLimit(const Project& project);
// Puts a variable from LvCreate or LvCopy into its project, and its interface, if it has one, on the worksheet.
LingVar& LvListInsert(std::shared_ptr<LingVar> variable);
// The same as a change by the user: one undo step, and the project is modified.
LingVar& LvListInsertWithUndo(std::shared_ptr<LingVar> variable);

// The user's delete: asks for confirmation, takes the variable out of the rule blocks and is one undo step. Returns
// whether the variable is gone.
bool LvListDelete(LingVar& variable);

LingVar* LvListFindByName(const Project& project, std::string_view name);  // case-sensitive
LingVar* LvListFindById(const Project& project, int id);
// Whether `name` is an identifier that no variable bears.
bool LvListCheckName(const Project& project, std::string_view name, bool showMessages);
bool LvListHasMethod(const Project& project, ItfcMethod method);

// One value that crosses an interface: the crisp value of a variable, or the degree of a term of a fuzzy interface.
struct IoValue {
    struct Range {
        double min;
        double max;

        bool operator==(const Range&) const = default;
    };

    LingVar* variable = nullptr;
    Term* term = nullptr;  // null for a crisp value
    int termIndex = -1;

    std::string Name() const;  // "variable" or "variable.term"
    double Get() const;        // base units, or the degree
    Range range() const { return term ? Range{0, 1} : Range{variable->min, variable->max}; }
};

// The values of the given variables, in their order: one for each crisp variable, one for each term of any other.
std::vector<IoValue> LvListIoValues(std::span<LingVar* const> variables);
// Of all inputs and outputs.
int LvListCountIoValues(const Project& project);

// After the base type or the fast methods changed.
void LvListAdaptToTarget(Project& project);
// After loading: inverse terms go from variables that are not crisp inputs, and all terms from FORCE outputs.
void LvListCheckLoaded(Project& project);

// Brackets any change of a whole variable, such as a run of its property sheet. Commit makes it one undo step,
// together with the rule blocks that a new name reorders; without Commit nothing is recorded.
class LvEdit {
public:
    explicit LvEdit(LingVar& variable);
    ~LvEdit();
    void Commit();
    // Puts the variable and its terms back as they were. Not for a change of name.
    void Revert();

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace qv
