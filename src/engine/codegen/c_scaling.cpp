// The tables and functions by which generated C code converts between shell units and codes.
#include "engine/codegen/c_writer.h"

namespace qv {
namespace {

// Halves go up, towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2. GenScaleFunctions
// writes this first, as the other functions call it.
void WriteRound(GenText& out, bool kr) {
    out.Template(kr ? R"(
static double round(x)
double x;
{
)"
                    : R"(
static double round(double x){
)");
    out.Template(R"(
  if ( (x - floor(x)) >= 0.5) return(ceil(x));
  return(floor(x));
}

)");
}

void WriteBvHead(GenText& out, bool kr, const char* result, const char* name, const char* valueType) {
    if (!kr) {
        out.GenWriteLine(0, "static %s %s(const FUZZY * cVals, const double * sVals, %s value){", result, name,
                         valueType);
        return;
    }
    out.GenWriteLine(0, "static %s %s(cVals, sVals, value)", result, name);
    out.GenWriteLine(0, "double * sVals;");
    out.GenWriteLine(0, "PFUZZY cVals;");
    // The padding brings FUZZY to the width of double. K&R declarations may stand in any order;
    // the list in the head alone decides how arguments are matched.
    out.GenWriteLine(0, "%-6s value;", valueType);
    out.GenWriteLine(0, "{");
}

void WriteMuHead(GenText& out, bool kr, const char* result, const char* name, const char* valueType) {
    if (!kr) {
        out.GenWriteLine(0, "static %s %s(%s value){", result, name, valueType);
        return;
    }
    out.GenWriteLine(0, "static %s %s(value)", result, name);
    out.GenWriteLine(0, "%s value;", valueType);
    out.GenWriteLine(0, "{");
}

void WriteBvShellToCode(GenText& out, bool kr) {
    // cVals holds the lowest code and the code span, sVals the lower and upper limit. With codes
    // 256 and 200 and limits 0 and 100, a value of 25 gives 256 + 50 = 306. The value is clamped
    // first, which is why WriteInput writes no limits for doubles.
    WriteBvHead(out, kr, "FUZZY", "BVScaleShell2Code", "double");
    out.Template(R"(
FUZZY  ret;
double sMin, sMax;
  ret  = *cVals++;
  sMin = *sVals++;
  sMax = *sVals;
  if (value < sMin) value = sMin;
  else if (value > sMax) value = sMax;
  ret += (FUZZY) round((value-sMin) * (double) *cVals / (sMax-sMin));
  return ret;
}

)");
}

void WriteBvCodeToShell(GenText& out, bool kr, bool snap) {
    WriteBvHead(out, kr, "double", "BVScaleCode2Shell", "FUZZY");
    out.GenWriteLine(0, "double ret, sMin, sMax;");
    if (snap)
        out.GenWriteLine(0, "double smiG;");
    out.GenWriteLine(0, "FUZZY cMin;");
    out.GenWriteLine(1, "sMin = *sVals++;");
    out.GenWriteLine(1, "sMax = *sVals++;");
    if (snap)
        out.GenWriteLine(1, "smiG = *sVals;");
    out.GenWriteLine(1, "cMin = *cVals++;");
    // The cast applies to value before the subtraction, so a code below cMin gives a negative
    // difference instead of wrapping round.
    out.GenWriteLine(1, "ret = sMin + (sMax-sMin) * ((double) value-cMin)/(double) *cVals;");
    // The third shell value, the grid, is read only when snapping: with a grid of 0.5, 3.3 becomes
    // 0.5 * round(6.6) = 3.5.
    if (snap)
        out.GenWriteLine(1, "ret = smiG * round(ret / smiG);");
    out.GenWriteLine(1, "return ret;");
    out.GenWriteLine(0, "}");
    out.GenBlankLine();
}

// A degree from 0 to 1 becomes a code from 0 to MAXFUZZY. Unlike the crisp conversion, this one
// has no clamp, so the caller has to keep to that range.
void WriteMuShellToCode(GenText& out, bool kr) {
    WriteMuHead(out, kr, "FUZZY", "MuScaleShell2Code", "double");
    out.Template(R"(
FUZZY mu;
  mu = (FUZZY) round(value * (double) MAXFUZZY);
  return mu;
}

)");
}

void WriteMuCodeToShell(GenText& out, bool kr, bool snap, double grid) {
    WriteMuHead(out, kr, "double", "MuScaleCode2Shell", "FUZZY");
    out.GenWriteLine(0, "double mu;");
    out.GenWriteLine(1, "mu = (double) value / (double) MAXFUZZY;");
    // The grid goes into the generated text as a number, not a table entry. With 0.05, a degree of
    // 0.52 becomes 10 * 0.05 = 0.5.
    if (snap)
        out.GenWriteLine(1, "mu = round(mu/%g) * %g;", grid, grid);
    out.GenWriteLine(1, "return mu;");
    out.GenWriteLine(0, "}");
    out.GenBlankLine();
}

// Terms need no table, since they share one scale. Crisp values find their row by io index, two
// codes and three doubles wide: index 4 starts at BVRCode[8] and BVRShell[12].
std::string Conversion(const GenIoValue& value, const char* direction, const std::string& operand) {
    if (value.isTerm())
        return Format("MuScale%s(%s)", direction, operand.c_str());
    return Format("BVScale%s(&BVRCode[%d*2], &BVRShell[%d*3], %s)", direction, value.index, value.index,
                  operand.c_str());
}

}  // namespace

// Returns the ROM bytes of both tables. The names must stay as they are, because the conversion
// calls and the online init function spell them out.
int GenBvrTables(GenText& out, const CSystem& system) {
    const RuntimeTable codes = ImgBuildBvrCode(system.context);
    GenCTable(out, system, "FUZZY", "BVRCode", TableElement::CodeValue, codes);
    // The estimate takes a code for a word, whatever the base type.
    return 2 * codes.count() +
           GenCTable(out, system, "double", "BVRShell", TableElement::Real, ImgBuildBvrShell(system.context));
}

void GenScaleFunctions(GenText& out, const CSystem& system) {
    const bool kr = system.context.isKr();
    const bool snap = system.context.settings.SuppGetOption(SUPPOPT_GRID_SNAP);
    WriteRound(out, kr);
    // Each function is written only if the mapping will call it, as compilers tend to warn about
    // unused static functions. The conditions follow the choice made in Conversion.
    if (HasCrispValue(system.io.inputs()))
        WriteBvShellToCode(out, kr);
    if (HasCrispValue(system.io.outputs()))
        WriteBvCodeToShell(out, kr, snap);
    if (HasTermValue(system.io.inputs()))
        WriteMuShellToCode(out, kr);
    if (HasTermValue(system.io.outputs()))
        WriteMuCodeToShell(out, kr, snap, system.tables.membershipGrid);
}

std::string ShellToCode(const GenIoValue& value, const std::string& operand) {
    return Conversion(value, "Shell2Code", operand);
}

std::string CodeToShell(const GenIoValue& value, const std::string& operand) {
    return Conversion(value, "Code2Shell", operand);
}

}  // namespace qv
