/*
 * Turns a loaded project into the text of a C source and a C header. GenCCode checks the id, makes
 * a working copy of the tables and prepares either packed term points or online tables in a
 * CSystem, from which the writers read. The writers append to one GenText, so the order of the
 * calls is the order of the generated source. Data sizes are gathered on the way, which is why the
 * memory summary comes after the functions.
 */
#include "engine/codegen/c_generator.h"

#include <algorithm>

#include "engine/codegen/c_writer.h"
#include "engine/kernel/rule_compiler.h"

namespace qv {
namespace {

// The id names the controller function. These are the keywords of C, the functions of math.h, and the names in the
// generated source and its library, as far as an id can spell them.
constexpr std::string_view kTakenNames =
    " auto break case char const continue default do double else enum extern float for goto if inline int long register"
    " restrict return short signed sizeof static struct switch typedef union unsigned void volatile while"
    " acos asin atan atan2 ceil cos cosh exp fabs floor fmod frexp ldexp log log10 modf pow sin sinh sqrt tan tanh"
    " com crisp crispio dcvs defuzz dfvs dio flags flms flmss fratptr fuzptr fuzvals gpbsum hypercom icl"
    " iname kbm lms main mapbsum maxprod minprod mmpbsum mom oname out pfuzvals pio pout round rtptr shapes sms tpptr"
    " tpts wcoxx weights wmom wptr xcom xcomptr ";

// The blanks round the id make this a search for whole words: "mom" is found, "mo" is not. The
// list must therefore begin and end with a blank and have one between any two names.
bool CanNameFunction(const std::string& id) {
    return UtIsIdentifier(id, kProjectIdLength) && kTakenNames.find(" " + id + " ") == std::string_view::npos;
}

// lms and sms get no point count, and rely on finding a point that is not left of the input.
void PrepareForSearch(KtTermItem& term, Code end) {
    if (term.kind == TERM_NEGATIVE)  // on an input, that is a polyline like any other
        term.kind = TERM_POLYLINE;
    // The points are a flat list of x and y, so end()[-2] is the last x and back() the last y. An
    // empty list has neither and must be left out before they are read.
    const bool isSearched = term.kind == TERM_POLYLINE || term.kind == TERM_S_SHAPE;
    // Carries the last height on to the end of the range, so the search meets a point that is not
    // left of the input. With `end` at 255, a list ending in (40, 200) gains (255, 200). A lone
    // point gets a second one even if it already lies at the end.
    if (isSearched && term.pointCount() != 0 && (term.pointCount() == 1 || term.points.end()[-2] < end))
        term.points.insert(term.points.end(), {end, term.points.back()});
}

KernelTables WorkingCopy(const GenContext& context) {
    const bool online = context.options().onlineCode != 0;
    // A copy, because the rules are compiled anew and the terms rewritten below, and the loaded
    // tables must not change with them.
    KernelTables tables = context.tables;
    // Only online code can have its degrees of support changed later.
    for (KtRuleBlock& block : tables.ruleBlocks)
        block.compiled = CompileRules(block, online);
    for (KtVariable& variable : tables.variables) {
        variable.terms.weighted |= variable.method == ITFC_OUT_FCOA;  // wcoxx reads weights even if all are 1.0
        // Online code keeps the terms of its inputs as they were loaded, without the added point.
        if (variable.kind == ITFC_KIND_INPUT && !online) {
            for (KtTermItem& term : variable.terms.items)
                PrepareForSearch(term, variable.range.codeMax);
        }
    }
    return tables;
}

void WritePreamble(GenText& out, const CSystem& system, const std::string& headerName) {
    const GenContext& context = system.context;
    if (out.withComments())
        out.GenFileHeader("C Source Code");
    // This and the next choice stand before qvlibc.h, since a header can only react to macros
    // defined above its include.
    out.GenDefine(system.options.onlineCode ? "ONLINE" : "PRECOMPILER");
    out.GenDefine(context.is8Bit() ? "QVLIBC8" : "QVLIBC16");
    if (context.isKr())
        out.GenDefine("QV_KRC");
    out.GenInclude("qvlibc.h");
    // The project's header guards its typedefs with these two names. Defining them first keeps
    // that header from declaring FUZZY and FLAGS in this source.
    out.GenDefine("FUZZYDEFINED");
    out.GenDefine("FLAGSDEFINED");
    out.GenInclude(headerName);
    if (system.options.onlineCode)
        out.GenInclude("online.h");
    if (system.options.fileCode || context.isDouble())
        out.GenInclude("math.h", '<');
    if (system.options.fileCode)
        out.GenInclude("stdio.h", '<');
    out.GenBlankLine();
}

// The head, body and init must all be of the same kind, so the same `online` flag picks each pair.
// The return and the brace written here close the function that GenControllerHead begins.
void WriteFunctions(GenText& out, const CSystem& system) {
    const bool online = system.options.onlineCode != 0;
    GenControllerHead(out, system);
    (online ? GenOnlineBody : GenPrecompilerBody)(out, system);
    GenOutputMapping(out, system);
    out.GenWriteLine(1, "return invalidflags;");
    out.GenWriteLine(0, "}");
    out.GenBlankLine();

    out.GenWriteLine(0, "%sinit%s(%s) {", system.GenVoidType(), system.id.c_str(), system.GenVoidList());
    (online ? GenOnlineInit : GenPrecompilerInit)(out, system);
    out.GenWriteLine(0, "}");
    out.GenBlankLine();

    if (online && system.options.traceBuffer)
        GenTraceFunctions(out, system);
}

void WriteMemorySummary(GenText& out, const CSystem& system, CMemory memory) {
    const auto bar = [&] { out.GenWriteLine(0, "|----------------------------------------------------|"); };
    CMemory total;
    // Adds to the total as it prints, so the Total row has to be the last. Its own figures are
    // passed by value before they are added in. Each cell is 13 characters wide with a blank on
    // either side, which fits the 15 columns of the RAM and ROM headings, and five decimal or four
    // hex digits hold any uint16_t.
    const auto row = [&](const char* title, uint16_t ram, uint16_t rom) {
        out.GenWriteLine(0, "| %-18s | %5u (%04XH) | %5u (%04XH) |", title, ram, ram, rom, rom);
        total.ram += ram;
        total.rom += rom;
    };
    out.GenWriteLine(0, "/*");
    bar();
    out.GenWriteLine(0, "| %-18s |      RAM      |      ROM      |", "Memory");
    bar();
    row("Fuzzy Logic System", memory.ram, memory.rom);
    if (system.options.onlineCode) {
        const COnlineTables& online = system.online;
        if (system.options.qvlBuffer)
            row("Compressed QVL", 0, online.projectText.table.count());
        row("Online Buffer", online.kbmBytes, 0);
        // One code for each input and output at each step, plus the TRC_SIZE codes. 100 steps of 5
        // values at a code width of 2 take 1000 bytes and twice TRC_SIZE.
        if (system.options.traceBuffer)
            row("TraceBuffer", (online.traceSteps * system.io.count() + TRC_SIZE) * system.tables.codeWidth, 0);
    }
    bar();
    row("Total", total.ram, total.rom);
    bar();
    out.GenWriteLine(0, "*/");
}

}  // namespace

std::optional<GenCFiles> GenCCode(const GenContext& loaded, const std::string& headerName) {
    if (!CanNameFunction(loaded.id()))
        return std::nullopt;
    const KernelTables tables = WorkingCopy(loaded);
    // Puts the working copy in place of the loaded tables. Everything below must use this context,
    // not `loaded`, or it would miss the prepared terms and rules.
    const GenContext context = {{tables, loaded.settings, loaded.host}, loaded.banner};
    CSystem system(context);
    // Only the online tables can fail here, and they do so before any text is written.
    if (!system.options.onlineCode)
        system.termPoints = ImgBuildMbf(context, MbfLayout::Packed);
    else if (!BuildOnlineTables(system))
        return std::nullopt;

    GenText out(context, COMSTYLE_C);
    CMemory memory;
    WritePreamble(out, system, headerName);
    (system.options.onlineCode ? GenOnlineData : GenPrecompilerData)(out, system, memory);
    // Written ahead of the controller. Projects that compute in codes get these from
    // GenFileInterface instead, and only with the file option.
    if (context.isDouble()) {
        memory.rom += GenBvrTables(out, system);
        GenScaleFunctions(out, system);
    }
    WriteFunctions(out, system);
    if (out.withComments())
        WriteMemorySummary(out, system, memory);
    if (system.options.fileCode)
        GenFileInterface(out, system);
    // The sizes leave out the data of the file interface, which states its own in a comment at the
    // end of the source.
    return GenCFiles{out.Take(), GenCHeader(system), memory.ram, memory.rom};
}

}  // namespace qv
