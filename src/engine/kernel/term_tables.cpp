/*
 * Stores the points, shape, method and ranges of variables and derives from them the tables that
 * the routines read. For an input these are corners and slopes, for an output a centre and a
 * weight per term; `classOffset` plus the term number finds a term's place in each. StoreTerm and
 * StoreMethod start from the stored definition, while the two Move functions shift a peak in the
 * derived data alone. Whatever changes corners must derive the slopes after them, and whatever
 * changes weights must choose the output's routine again.
 */
#include "engine/kernel/term_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/code_values.h"
#include "engine/kernel/output_terms.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// The values are offsets into a term's four codes in the corner table, so their order is part of
// its layout.
enum Corner { kLeftFoot, kLeftShoulder, kRightShoulder, kRightFoot, kCornerCount };

// The targets' unweighted routines add up no more terms than this.
constexpr int kMaxUnweightedTerms = 8;

void UpdateGrid(KtVarRange& range) {
    range.grid = TSComputeMinGrid(range.shellMin, range.shellMax, range.codeMin, range.codeMax).value_or(0);
}

bool NamesBaseTerm(TermShape shape, int term) {
    // The base must be a whole number and come before the term itself.
    return shape.parameter >= 0 && shape.parameter < term && shape.parameter == std::floor(shape.parameter);
}

uint8_t ShapeParameter(const KtTermItem& item, int term, TermShape shape) {
    if (shape.kind == SHAPE_S)
        return std::clamp<uint8_t>(DegreeToK(shape.parameter), 1, QV_PARAMETER_ONE - 1);
    if (shape.kind != SHAPE_INVERSE)
        return 0;
    // An inverse term keeps the distance back to its base: term 5 with base 2 stores 3. Without a
    // usable base the old distance stays, which CheckTerm allows only if the term was inverse
    // before.
    return NamesBaseTerm(shape, term) ? static_cast<uint8_t>(term - static_cast<int>(shape.parameter)) : item.parameter;
}

// A trapezoid of full height, perhaps open to a side: the degrees go 0...0, top...top, 0...0.
bool IsFourPoint(const KtTermItem& item, Code top) {
    int plateaus = 0;
    Code previous = 0;
    for (size_t i = 1; i < item.points.size(); i += 2) {
        const Code y = item.points[i];
        if (y != 0 && y != top)
            return false;
        // Counts the rises. Degrees 0, top, top, 0 have one and pass; 0, top, 0, top have two, and
        // a term that is 0 throughout has none, so both fail.
        plateaus += y > previous;
        previous = y;
    }
    return item.pointCount() >= 2 && plateaus == 1;
}

TermKind KindByShape(const KtTermItem& item) {
    switch (item.shape) {
    case SHAPE_S: return TERM_S_SHAPE;
    case SHAPE_INVERSE: return TERM_INVERSE;
    case SHAPE_LINEAR_NEGATIVE: return TERM_NEGATIVE;
    default: return TERM_POLYLINE;
    }
}

TermKind KindUnderMethod(const KtVariable& variable, TermKind kind) {
    // Display and force come first, and then a fuzzy interface; the shape counts only when neither
    // applies.
    if (IsDisplayOrForceMethod(variable.method))
        return TERM_DISPLAYED;
    return variable.hasFuzzyInterface() ? TERM_GIVEN : kind;
}

// ---- Inputs

Code* CornersOf(KernelTables& tables, const KtVariable& input, int term) {
    return &tables.corners[(input.classOffset + term) * kCornerCount];
}

// Twice the slope, for one more bit of precision. An edge at most one code wide counts as vertical.
Code FastSlope(int width, Code top) {
    // With a top of 1000, width 40 gives 50 and width 2 gives 1000, the largest value there is
    // room for. Width 1 would need 2000, so 0 stands for a vertical edge.
    return width < 2 ? 0 : RoundToCode(2.0 * top / width, top);
}

void DeriveSlopes(KernelTables& tables, const KtVariable& input, int term) {
    const Code* corners = CornersOf(tables, input, term);
    // Slopes and corners share one layout, four codes a term, so an offset into one table serves
    // for the other.
    Code* slopes = &tables.fastSlopes[corners - tables.corners.data()];
    slopes[0] = corners[kLeftFoot];
    slopes[1] = FastSlope(corners[kLeftShoulder] - corners[kLeftFoot], tables.maxFuzzy);
    slopes[2] = corners[kRightShoulder];
    slopes[3] = FastSlope(corners[kRightFoot] - corners[kRightShoulder], tables.maxFuzzy);
}

void DeriveInputTerm(KernelTables& tables, KtVariable& input, int term) {
    KtTermItem& item = input.terms.items[term];
    TermKind kind = KindByShape(item);
    Code* corners = CornersOf(tables, input, term);
    // A term that is not four-point keeps zeros here, not the corners of its earlier shape.
    std::fill_n(corners, kCornerCount, 0);
    if (kind == TERM_POLYLINE && IsFourPoint(item, tables.maxFuzzy)) {
        kind = TERM_FOUR_POINT;
        qvFindCorners(item.points.data(), item.pointCount(), tables.maxFuzzy, corners);
    }
    DeriveSlopes(tables, input, term);
    item.kind = KindUnderMethod(input, kind);

    KtTermSet& terms = input.terms;
    terms.allFourPoint = true;
    // Ordinary terms must be four-point and those after them inverse. A displayed or given term
    // has another kind and so clears the flag. When StoreMethod goes through the set, the last
    // term's turn sees all kinds up to date and settles it.
    for (int i = 0; i < terms.count(); ++i)
        terms.allFourPoint &= terms.items[i].kind == (i < terms.ordinaryCount() ? TERM_FOUR_POINT : TERM_INVERSE);
}

// A shoulder that is open to the end of the range stays there, and a trapezoid has no one peak to move.
void MoveShoulders(Code* corners, Code x, Code maxCode) {
    const bool openLeft = corners[kLeftFoot] == corners[kLeftShoulder];
    const bool pointed = corners[kLeftShoulder] == corners[kRightShoulder];
    const bool openRight = corners[kRightShoulder] == corners[kRightFoot];

    // Corners 100, 200, 200, 300 moved to 250 become 100, 250, 250, 300. Corners 0, 0, 0, 300 are
    // pointed too, but open at the start of the range, so with 100 only the right shoulder moves:
    // 0, 0, 100, 300.
    const bool peakMoves =
        pointed && (openLeft ? !openRight && corners[kLeftFoot] != 0 : !openRight || corners[kRightFoot] != maxCode);
    if (peakMoves)
        corners[kLeftShoulder] = corners[kRightShoulder] = x;
    else if (openLeft)
        corners[kRightShoulder] = x;
    else if (openRight)
        corners[kLeftShoulder] = x;
}

// ---- Outputs

Code ScaledByWeight(Code x, Code weight, Code top) {
    const uint32_t product = uint32_t{x} * weight;
    // Rounds to the nearest code: with a top of 1000, 501 times 500 leaves 250 and a remainder of
    // 500, which makes 251. A weight equal to top gives x back unchanged.
    return static_cast<Code>(product / top + (product % top >= top / 2u));
}

void DeriveCentreAndWeight(KernelTables& tables, const KtVariable& output, int term) {
    const int offset = output.classOffset + term;
    const KtOutputTerm& data = tables.outputTerms[offset];
    Code& centre = tables.centres[offset];
    Code& weight = tables.weights[offset];
    switch (output.method) {
    case ITFC_OUT_COM:
    case ITFC_OUT_COM_WEIGHTED:
        weight = data.height;
        // The centre is stored already multiplied by the weight, here and for the area method; the
        // methods below keep the bare peak.
        centre = ScaledByWeight(data.peak, weight, tables.maxFuzzy);
        break;
    case ITFC_OUT_FCOA:
        weight = data.area;
        centre = ScaledByWeight(data.centroid, weight, tables.maxFuzzy);
        break;
    case ITFC_OUT_MOM:
    case ITFC_OUT_MOM_WEIGHTED:
    case ITFC_OUT_HYPERCOM:
        weight = data.height;
        centre = data.peak;
        break;
    default: weight = centre = 0;
    }
}

bool NeedsWeights(const KernelTables& tables, const KtVariable& output) {
    if (output.method == ITFC_OUT_FORCE || output.method == ITFC_OUT_NO)
        return false;
    // These two have no routine that does without.
    if (output.method == ITFC_OUT_HYPERCOM || output.method == ITFC_OUT_FCOA)
        return true;
    // The rest can do without weights if the terms are few enough and each has full weight. This
    // reads the derived weights, so they must be up to date.
    const auto weights = std::span(tables.weights).subspan(output.classOffset, output.terms.count());
    return weights.size() > kMaxUnweightedTerms ||
           std::ranges::any_of(weights, [&](Code weight) { return weight != tables.maxFuzzy; });
}

void ChooseRoutine(const KernelTables& tables, KtVariable& output) {
    const bool weighted = output.terms.weighted = NeedsWeights(tables, output);
    // Works both ways: a set whose terms all regain full weight goes back to the unweighted
    // method, and with COM to the short way of a pass plan.
    if (output.method == ITFC_OUT_COM || output.method == ITFC_OUT_COM_WEIGHTED)
        output.method = weighted ? ITFC_OUT_COM_WEIGHTED : ITFC_OUT_COM;
    else if (output.method == ITFC_OUT_MOM || output.method == ITFC_OUT_MOM_WEIGHTED)
        output.method = weighted ? ITFC_OUT_MOM_WEIGHTED : ITFC_OUT_MOM;
}

void DeriveOutputTerm(KernelTables& tables, KtVariable& output, int term) {
    KtTermItem& item = output.terms.items[term];
    item.kind = KindUnderMethod(output, KindByShape(item));
    DeriveCentreAndWeight(tables, output, term);
}

}  // namespace

bool StoreShellRange(KtVarRange& range, double min, double max) {
    // Written as a negation so that NaN is refused too. The difference is tested because two
    // finite limits can lie too far apart for a double. A refused range changes nothing.
    if (!(max > min) || !std::isfinite(max - min))
        return false;
    range.shellMin = min;
    range.shellMax = max;
    UpdateGrid(range);
    return true;
}

bool StoreCodeRange(KtVarRange& range, Code min, Code max) {
    if (max <= min)
        return false;
    range.codeMin = min;
    range.codeMax = max;
    UpdateGrid(range);
    return true;
}

bool CheckTerm(const ArgumentChecks& checks, const KtVariable& variable, int term, size_t pointCount, TermShape shape) {
    // Comes first, because the term number is used as an index further down.
    if (!checks.Term(variable, term))
        return false;
    if (pointCount > kMaxTermPoints)
        return checks.Refuse(IDS_KB_TOO_MANY_POINTS, {variable.name, std::to_string(kMaxTermPoints)});
    // An inverse term that is sent again without its base keeps the one it has.
    if (shape.kind == SHAPE_INVERSE && !NamesBaseTerm(shape, term) && variable.terms.items[term].shape != SHAPE_INVERSE)
        return checks.Refuse(IDS_KB_BAD_TERM);
    return true;
}

void StoreTerm(KernelTables& tables, KtVariable& variable, int term, std::span<const TermPoint> points,
               TermShape shape) {
    KtTermItem& item = variable.terms.items[term];
    item.parameter = ShapeParameter(item, term, shape);
    item.shape = shape.kind;
    item.points.clear();
    for (const TermPoint& point : points) {
        item.points.push_back(RoundToCode(point.x, tables.maxFuzzy));
        item.points.push_back(RoundToCode(point.y, tables.maxFuzzy));
    }

    if (variable.kind == ITFC_KIND_INPUT)
        return DeriveInputTerm(tables, variable, term);
    // The measured geometry must be in place before centre and weight are derived from it.
    tables.outputTerms[variable.classOffset + term] = MeasureOutputTerm(item, variable.range, tables.maxFuzzy);
    BuildNegativeTable(variable.terms);
    DeriveOutputTerm(tables, variable, term);
    ChooseRoutine(tables, variable);
}

void ReportLimitedShape(const ArgumentChecks& checks, TermShape shape) {
    // Looks at the degree before it is clamped. The shape is still stored, with the nearest
    // parameter allowed, and the message only tells of it.
    const uint8_t k = DegreeToK(shape.parameter);
    if (shape.kind == SHAPE_S && (k == 0 || k == QV_PARAMETER_ONE))
        checks.Refuse(IDS_KB_S_SHAPE_LIMITED);
}

void StoreMethod(KernelTables& tables, KtVariable& variable, ItfcMethod method) {
    // Set before the loop, since a term's kind, centre and weight depend on it. Corners are found
    // anew from the points, so an input peak moved earlier is lost here; a moved output peak lives
    // in the measured data and stays.
    variable.method = method;
    const bool isInput = variable.kind == ITFC_KIND_INPUT;
    for (int term = 0; term < variable.terms.count(); ++term)
        (isInput ? DeriveInputTerm : DeriveOutputTerm)(tables, variable, term);
    if (!isInput)
        ChooseRoutine(tables, variable);
}

void MoveInputPeak(KernelTables& tables, const KtVariable& input, Code x, int leftTerm, int centreTerm, int rightTerm) {
    // A negative number means that there is no such term, as at either end of the set. The
    // neighbours' feet follow the peak, so that they still end where it stands.
    if (centreTerm >= 0)
        MoveShoulders(CornersOf(tables, input, centreTerm), x, tables.maxFuzzy);
    if (leftTerm >= 0)
        CornersOf(tables, input, leftTerm)[kRightFoot] = x;
    if (rightTerm >= 0)
        CornersOf(tables, input, rightTerm)[kLeftFoot] = x;
    for (int term : {leftTerm, centreTerm, rightTerm}) {
        if (term >= 0)
            DeriveSlopes(tables, input, term);
    }
}

void MoveOutputPeak(KernelTables& tables, KtVariable& output, Code x, int term) {
    KtOutputTerm& data = tables.outputTerms[output.classOffset + term];
    data.peak = x;
    // A moved peak counts as full height, which can make the weights unnecessary, so the routine
    // is chosen again.
    data.height = tables.maxFuzzy;
    DeriveCentreAndWeight(tables, output, term);
    ChooseRoutine(tables, output);
}

}  // namespace qv
