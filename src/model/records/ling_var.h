// A linguistic variable with its terms and its interface.
//
// Three kinds of units meet here: base units (the application's [min, max]), base codes ([minDef, maxDef], in which
// term points are stored) and degrees 0..1, stored as membership codes ([minFuzzy, maxFuzzy]).
//
// Fields may be read freely. The name and the interface kind decide the variable's place in the project, and rules
// refer to terms by position, so those three change through operations only. After writing any other field of a
// variable that is in the project, call LvNotify.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/basic_types.h"
#include "model/records/changes.h"
#include "model/records/term.h"

namespace qv {

class Project;

// The part of a variable, besides its terms, that undo brings back.
struct LvDefinition {
    std::string name;
    std::string baseVar = "Units";
    std::string explanation;
    std::string comment;
    Colour colour = 0;

    ItfcKind kind = ITFC_KIND_NONE;
    ItfcMethod method = ITFC_METHOD_NONE;
    std::string paramStr;
    bool nameHidden = false;  // the worksheet shows paramStr in place of the name

    double min = 0.0;
    double max = 1.0;
    double defaultOutput = 0.0;
    uint16_t minDef = 0;
    uint16_t maxDef = 0;
    uint16_t minFuzzy = 0;
    uint16_t maxFuzzy = 0;

    double xGrid = 0.0;  // base units
    double yGrid = 0.0;  // degrees
    bool snapToGrid = false;
    bool showGrid = true;
};

struct LingVar : LvDefinition, std::enable_shared_from_this<LingVar> {
    explicit LingVar(Project& owner) : project(owner) {}
    LingVar(const LingVar&) = delete;

    Project& project;
    LvId id = 0;  // 1..n in tree order; 0 while the variable is not in the project

    // Ordinary terms first, inverse terms last. Shared with the undo history, so a deleted term comes back at the same
    // address.
    std::vector<std::shared_ptr<Term>> terms;
    Term* selectedTerm = nullptr;  // one of `terms`, or null
    ShapeKind defaultShape = SHAPE_LINEAR;

    Placement placement;  // of the interface
    DdeLink dde;

    // Kept for the editor between its openings.
    bool termListHidden = false;
    int resultView = 0;

    // Meaningful while a debug mode runs.
    double value = -1.0;  // base units; below `min` while there is none
    bool valueValid = false;
};

// A variable with the engine's default ranges. It is not in the project until LvListInsert puts it there.
std::shared_ptr<LingVar> LvCreate(Project& project);
// A duplicate, likewise not in the project, without the position, the live DDE link, and the DDE links and parameter
// strings of the terms.
std::shared_ptr<LingVar> LvCopy(const LingVar& source);

// Tells the observers what changed (LvChange bits). Does nothing for a variable that is not in the project.
void LvNotify(LingVar& variable, unsigned changes);

// Cuts the name to its limit but does not check it. The variable moves to its place in the tree order and in the
// lists of the rule blocks.
void LvSetName(LingVar& variable, std::string_view name);
// The user's rename: checked with messages, and one undo step.
bool LvRename(LingVar& variable, std::string_view name);
void LvSetBaseVar(LingVar& variable, std::string_view name);

// Returns whether the value changed.
bool LvSetValue(LingVar& variable, double value);

// The hover text of the interface; empty when it would say no more than the label does. `paramCaption` introduces the
// parameter string (IDS_PARAMETER_CAPTION).
std::string LvGetTooltip(const LingVar& variable, bool labelShortened, std::string_view paramCaption);

// ---- Finding terms ----

int LvGetTermCount(const LingVar& variable);  // inverse terms included
int LvGetInverseTermCount(const LingVar& variable);
int LvGetOrdinaryTermCount(const LingVar& variable);
Term* LvGetTerm(const LingVar& variable, int index);            // null when out of range
int LvGetTermIndex(const LingVar& variable, const Term* term);  // -1 when it is not in the list
// Exact comparison; of several equal names the last one wins.
Term* LvFindTermByName(const LingVar& variable, std::string_view name);
Term* LvFindInverseTerm(const LingVar& variable, const Term& base);
Term* LvFindBaseTerm(const LingVar& variable, const Term& inverse);
// "term<n>", with the first number from `firstNumber` on that no term has.
std::string LvFreeTermName(const LingVar& variable, int firstNumber = 1);
std::string LvGetTermFullName(const LingVar& variable, const Term& term);  // "variable.term"

enum class TermSign { Negative, NonNegative };
int LvCountTermsBySign(const LingVar& variable, TermSign sign);
// The same count up to and including `term`.
int LvGetTermPosBySign(const LingVar& variable, const Term& term, TermSign sign);

// ---- Changing the term list ----
// All of these keep the rules in step and tell the observers. Only LvRenameTerm and LvDeleteTerm record undo steps;
// before the others, call LvPushUndoWithRules.

// Whether there is room for one more term; warns when there is not.
bool LvCheckTermLimit(const LingVar& variable);
// Appends a nameless S-shaped term to the ordinary terms, or the inverse of `base` to the inverse terms. Null, after a
// warning, at the limit.
Term* LvAddTerm(LingVar& variable);
Term* LvAddInverseTerm(LingVar& variable, const Term& base);
// Puts a term from TermCreate at `index`, or as near as the rule "inverse terms last" allows.
Term& LvInsertTerm(LingVar& variable, std::shared_ptr<Term> term, int index);
void LvMoveTerm(LingVar& variable, Term& term, int index);
// order[i] is the present index of the term that goes to position i. Returns whether anything moved.
bool LvReorderTerms(LingVar& variable, const std::vector<int>& order);

// Removes the term and the rules that use it, without a question.
void LvRemoveTerm(LingVar& variable, Term& term);
// The user's delete: refuses with a message where the term must stay, asks for confirmation, takes the inverse term
// along, and is one undo step. Returns whether the term is gone.
bool LvDeleteTerm(LingVar& variable, Term& term);
// Returns how many there were.
int LvDeleteAllTerms(LingVar& variable);

// Whether `name` is an identifier that no term other than `term` (which may be null) bears.
bool LvCheckTermName(const LingVar& variable, const Term* term, std::string_view name, bool showMessages);
// The user's rename, of the inverse term too: checked with messages, and one undo step.
bool LvRenameTerm(LingVar& variable, Term& term, std::string_view name);

// Turns the first negative term, or all of them, into a plain linear one. Returns whether there was one.
bool LvClearNegativeShapes(LingVar& variable, bool all);

// ---- Undo ----

// Records the variable's terms as they are now, ahead of a change that leaves the rules alone.
void LvPushUndo(LingVar& variable);
// Records the terms and every rule block that uses the variable, as one step.
void LvPushUndoWithRules(LingVar& variable);

}  // namespace qv
