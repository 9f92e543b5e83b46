// A term: one membership function of a linguistic variable.
//
// Points are held in code units: x within the owner's [minDef, maxDef], y within its [minFuzzy, maxFuzzy].
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/basic_types.h"

namespace qv {

struct LingVar;

// Heads the name of an inverse term: the "not" sign of code page 1252 (OEM character 170 in files).
constexpr char kInverseMarker = '\xAC';
constexpr size_t kMaxTermParamLength = 16;

// Where the add-on library may move a term while it learns, in base units.
struct LearnRange {
    bool open = false;
    double low = 0.0;
    double high = 0.0;
};

// The part of a term that undo brings back.
struct TermDefinition {
    std::string name;
    std::string paramStr;
    std::vector<TermPoint> points;  // in order of non-decreasing x
    TermShape shape{};
    Colour colour = 0;
    LearnRange learnRange;
    int currentPoint = -1;  // index of the definition point being edited; -1 for none
};

struct Term : TermDefinition {
    LingVar* owner = nullptr;
    DdeLink dde;
    std::vector<TermPoint> backup;  // see TermBackupPoints

    // Meaningful while a debug mode runs, in code units.
    double fuzzyValue = 0.0;
    double previousFuzzyValue = 0.0;
    double barPos = 0.0;
};

// The constructors make terms that are not in their owner's list yet (see LvInsertTerm), and nothing in this header
// records undo steps or tells the observers, unless it says so: follow changes with LvNotify(kLvTermShapes).

// A triangle over the whole code range.
std::shared_ptr<Term> TermCreate(LingVar& owner, std::string_view name, Colour colour, TermShape shape);
std::shared_ptr<Term> TermCreateInverse(LingVar& owner, const Term& base);
// The base term upside down, without name and colour; null when that is no valid shape.
std::shared_ptr<Term> TermCreateMirrored(LingVar& owner, const Term& base);
// Rewrites `term` as the ordinary term "I_<base>" with the mirrored points of `base`.
void TermMakeComplement(const Term& base, Term& term);

bool TermIsInverse(const Term& term);
bool TermIsNegative(const Term& term);
// The kernel knows an inverse term by the index of its base term, which travels in the shape's parameter.
TermShape TermGetKernelShape(const Term& term);

// These cut the text to its limit.
void TermSetName(Term& term, std::string_view name);
void TermSetInverseName(Term& term, const Term& base);
void TermSetParamStr(Term& term, std::string_view text);

// Keeps the S parameter of an S-shape within 0.01..0.99.
void TermSetShape(Term& term, TermShape shape);
void TermSetDefaultPoints(Term& term);

// Remembers the points before an edit. The next TermValidatePoints uses the backup up, whatever its verdict.
void TermBackupPoints(Term& term);
// Pulls the current point between its neighbours and into the code ranges, then checks the list. An invalid list is
// replaced by the backup, if there is one.
bool TermValidatePoints(Term& term, bool showMessages = false);

// Whether the current point is an inner point.
bool TermCanDeletePoint(const Term& term);
// Deletes the current point: records the undo step, marks the project modified and tells the observers. False, with
// nothing changed, when the point cannot go.
bool TermDeletePoint(Term& term);

// Moves the points so that they keep their base values when the base range changes.
void TermMapRange(Term& term, double oldMin, double oldMax, double newMin, double newMax);
void TermStretchX(Term& term, double firstX, double lastX);
void TermMapY(Term& term, double fromLow, double fromHigh, double toLow, double toHigh);

// The x by which terms are ordered in a standard partition: the middle of the highest plateau, or the inner end of a
// shoulder.
double TermGetCentre(const Term& term);

enum class StandardShape { LeftShoulder = 1, RightShoulder = 2, Triangle = 3 };

// The shape at a position of a standard partition of `count` terms.
constexpr StandardShape StandardShapeAt(size_t position, size_t count) {
    if (position == 0)
        return StandardShape::LeftShoulder;
    return position + 1 == count ? StandardShape::RightShoulder : StandardShape::Triangle;
}

// A shoulder or a triangle from base codes. A left shoulder does not read `left`, a right shoulder not `right`.
void LvSetTermStandardPoints(Term& term, double left, double centre, double right, StandardShape shape,
                             bool outerEndAtFullDegree);

// The shape around centres[index], reaching to the neighbouring centres that it needs. Shoulders of an output variable
// fall back to the lowest degree at the end of the range.
void TermSetStandardShape(Term& term, size_t index, StandardShape shape, std::span<const double> centres);

// The fuzzy value as a degree 0..1. Setting returns whether it changed.
double TermGetFuzzyValue(const Term& term);
bool TermSetFuzzyValue(Term& term, double degree);

}  // namespace qv
