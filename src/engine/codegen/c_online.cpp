// Online code: its init function copies every table into one block of RAM, kbm, where the interpreter runs them and
// the PC can change them.
#include <algorithm>

#include "engine/codegen/c_writer.h"
#include "engine/kernel/code_values.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

constexpr int kKilobyte = 1024;
// A byte offset, at two bytes a word. WriteIoPointers builds pio from it at compile time, while
// the init function reaches the same spot by walking a pointer, so anything inserted before TT_IO
// in WriteStateAndIo must be added here too.
constexpr int kIoOffset = 2 * (int{TT_SIZE} + QVS_SIZE);  // TT_IO follows the table offsets and the status words
constexpr int kSlotCodes = 2 * QV_MAX_POINTS;
constexpr size_t kFullShapeRow = 60;

// Generous for most systems, so that a changed project can be downloaded into the same memory.
int EstimatedKbmBytes(const CSystem& system) {
    const KernelTables& tables = system.tables;
    const int inT = tables.inputTermCount(), outT = tables.outputTermCount();
    int size = 76 * inT + 6 * outT + system.online.projectText.table.count() + tables.inputCount +
               4 * (tables.outputCount + inT + outT + 7 * system.io.count()) + 83;
    for (const KtRuleBlock& block : tables.ruleBlocks)
        size += static_cast<int>(block.compiled.table.size()) + 2 * block.compiled.passCount() + 4;
    // The tenth on top is integer arithmetic: 1005 becomes 1105.
    return size + size / 10;
}

// What the init function writes.
int NeededKbmBytes(const CSystem& system) {
    // Mirrors the copying done by the init function, table by table. A table added there must be
    // counted here as well, or kbm could be declared too small and the init function would write
    // past its end.
    const KernelTables& tables = system.tables;
    const COnlineTables& online = system.online;
    // With doubles, each input and output value adds two codes for BVRCode and three doubles for
    // BVRShell; otherwise both tables are absent and count as nothing.
    const int scaled = system.context.isDouble() ? system.io.count() : 0;
    const int codes = system.io.count() + 2 * scaled + tables.totalTermCount() + online.fourPoints.count() +
                      kSlotCodes * tables.inputTermCount() + online.centres.count() + online.weights.count() +
                      ImgBuildMonitor(system.context).count();
    const int words = online.configuration.count() + ImgBuildFrat(tables.ruleBlocks).count();
    const int bytes = online.methods.count() + online.shapeTypes.count() + online.operators.count() +
                      online.projectId.count() + ImgBuildRt(system.context, tables.ruleBlocks).count() +
                      online.projectText.table.count();
    return kIoOffset + codes * tables.codeWidth + 3 * scaled * kTargetDoubleBytes + 2 * words + bytes;
}

int GenKbmKilobytes(const CSystem& system) {
    // The larger figure wins, so the estimate can add room but never take away what is needed. The
    // division rounds up: 2049 bytes give 3 kilobytes.
    return (std::max(EstimatedKbmBytes(system), NeededKbmBytes(system)) + kKilobyte - 1) / kKilobyte;
}

void WriteShapeRow(GenText& out, const KtVariable& input, const KtTermItem& term, bool isLast) {
    // C has no empty initialiser.
    const std::vector<Code> points = term.points.empty() ? std::vector<Code>(2) : term.points;
    out.GenWriteFmt("  { ");
    // Stops before the last pair, which is written after the loop without a trailing comma. Eight
    // codes give three pairs here and one below. Rows shorter than the declared width are legal,
    // as C fills the rest with zeros.
    for (size_t i = 0; i + 2 < points.size(); i += 2) {
        out.GenWriteFmt("0x%04X, 0x%04X,   ", points[i], points[i + 1]);
        if (out.column() > kFullShapeRow) {
            out.EndLine();
            out.GenWriteFmt("    ");
        }
    }
    out.GenWriteFmt("0x%04X, 0x%04X }%s ", points.end()[-2], points.back(), isLast ? "" : ",");
    if (out.context().withTableComments())
        out.GenWriteFmt(" /* %s.%s */", input.name.c_str(), term.name.c_str());
    out.EndLine();
}

int WriteShapes(GenText& out, const CSystem& system) {
    const KernelTables& tables = system.tables;
    int left = tables.inputTermCount();
    // The size is printed before the loop counts the same variable down to find the last row, so
    // the inputs must hold exactly inputTermCount() terms for the commas to come out right.
    out.GenWriteLine(0, "static %sFUZZY shapes[%d][%d*2] = {", system.GenStaticConst(), left, QV_MAX_POINTS);
    for (const KtVariable& input : tables.inputs()) {
        for (const KtTermItem& term : input.terms.items)
            WriteShapeRow(out, input, term, --left == 0);
    }
    out.GenWriteLine(0, "};");
    out.GenBlankLine();
    // The ROM size in bytes. Each row counts at full width, however few points its term has.
    return kSlotCodes * tables.codeWidth * tables.inputTermCount();
}

void WriteIoPointers(GenText& out, const CSystem& system, CMemory& memory) {
    const char* constant = system.GenStaticConst();
    const bool isPublic = system.options.publicIo != 0, isDouble = system.context.isDouble();
    // Public doubles need two pointers: the caller's, to dio, and the static pio below, to the
    // codes inside kbm. The mapping functions convert between the two areas, and both pointers are
    // counted as ROM.
    if (isPublic && isDouble) {
        out.GenWriteLine(0, "static double dio[%d];", system.io.count());
        out.GenWriteLine(0, "double * %spio%s = dio;", constant, system.id.c_str());
        memory.ram += kTargetDoubleBytes * system.io.count();
        memory.rom += kFarPointerBytes;
    }
    // Public codes are used in place, so the exported pointer leads straight into kbm.
    if (isPublic && !isDouble)
        out.GenWriteLine(0, "FUZZY * %spio%s = (FUZZY*) &kbm[%d];", constant, system.id.c_str(), kIoOffset);
    else
        out.GenWriteLine(0, "static FUZZY * %spio = (FUZZY*) &kbm[%d];", constant, kIoOffset);
    memory.rom += kFarPointerBytes;
    out.GenBlankLine();
}

void WriteLogin(GenText& out, const CSystem& system) {
    out.Template(R"(
unsigned int i, j;
PQVUSHORT pus;
PFUZZY pf, pIO;
PQVBYTE pb;
)");
    // Has to come before the first statement, since C89 allows declarations only at the head of a
    // block. WriteRanges uses pd under the same condition.
    if (system.context.isDouble())
        out.GenWriteLine(0, "double * pd;");
    out.GenWriteLine(1, "rTabTab = TabTab;");
    out.GenWriteLine(1, "login4online();");
    // Tracing starts in TRC_STOP. StartTrace acts only on TRC_WAITING, so it has no effect until
    // the status has changed to that.
    if (system.options.traceBuffer) {
        out.GenWriteLine(1, "__TRC_STATUS     = TRC_STOP;");
        out.GenWriteLine(1, "__TRC_MAXSTEP    = %d;", system.online.traceSteps);
        out.GenWriteLine(1, "__TRC_STEPWIDTH  = 1;");
        out.GenWriteLine(1, "__TRC_STP_CNTDWN = %d;", system.online.traceSteps);
    }
}

void WriteStateAndIo(GenText& out, const CSystem& system) {
    // Lays down the start of kbm: TT_SIZE zero words, the State words, then the input and output
    // codes. pIO keeps the start of those codes, because pf moves on while clearing them and the
    // forced outputs are set afterwards by index.
    out.Template(R"(
  TabTab[TT_KBM     ] = &kbm[0];
  TabTab[TT_TRCBUF  ] = (PTAB) &TrcBuf[0];

  pus = (PQVUSHORT) &kbm[0];

  TabTab[TT_TABOFS] = (PTAB) pus;
  for (i=0; i<TT_SIZE; i++) *pus++ = 0;

  TabTab[TT_STATE] = (PTAB) pus;
  for (i=0; i<sizeof(State)/sizeof(QVUSHORT);) *pus++ = State[i++];

  pf  = (PFUZZY) pus;
  pIO = pf;

  TabTab[TT_IO] = (PTAB) pf;
)");
    out.GenWriteLine(1, "for (i=0; i<%d; i++) *pf++ = 0;", system.io.count());
    for (const GenIoValue& value : system.io.outputs()) {
        // A forced output gets its default code once, here; the other values start at 0.
        if (value.variable->method == ITFC_OUT_FORCE)
            out.GenWriteLine(1, "*(pIO+%d) = 0x%X;", value.index, DefaultCode(value.variable->range));
    }
    out.GenBlankLine();
}

void WriteRanges(GenText& out, const CSystem& system) {
    // For doubles the write pointer changes type to pd for the shell values and must be handed
    // back to pf, or the next table would overwrite them. Without doubles both entries are 0 and
    // pf stays where it is.
    out.Template(system.context.isDouble() ? R"(
  TabTab[TT_BVRCODE] = (PTAB) pf;
  for (i=0; i<sizeof(BVRCode)/sizeof(FUZZY);) *pf++ = BVRCode[i++];

  pd = (double *) pf;

  TabTab[TT_BVRSHELL] = (PTAB) pf;
  for (i=0; i<sizeof(BVRShell)/sizeof(double);) *pd++ = BVRShell[i++];
  pf = (PQVUSHORT) pd;
)"
                                           : R"(
  TabTab[TT_BVRCODE ] = 0;

  TabTab[TT_BVRSHELL] = 0;
)");
}

void WriteCodeTables(GenText& out, const CSystem& system) {
    const KernelTables& tables = system.tables;
    // An empty table gets no loop, so the generated code does not mention its array. Its entry is
    // still set and then equals the address of the table that follows.
    const auto copy = [&](const char* number, const char* name, const RuntimeTable& table) {
        out.GenWriteLine(1, "TabTab[%s] = (PTAB) pf;", number);
        if (table.count() != 0)
            out.GenWriteLine(1, "for (i=0; i<sizeof(%s)/sizeof(FUZZY);) *pf++ = %s[i++];", name, name);
        out.GenBlankLine();
    };
    // The degrees of membership, all starting at 0, in the order inputs, outputs, intermediates.
    out.GenWriteLine(1, "TabTab[TT_FUZZYS] = (PTAB) pf;");
    out.GenWriteLine(1, "for (i=0; i<%d+%d+%d; i++) *pf++ = 0;", tables.inputTermCount(), tables.outputTermCount(),
                     tables.intermediateTermCount());
    out.GenBlankLine();
    copy("TT_4PMBF", "tpts", system.online.fourPoints);
    out.GenWriteLine(1, "TabTab[TT_MBF] = (PTAB) pf;");
    // Whole rows are copied, unused points included, so every input term takes 2 * QV_MAX_POINTS
    // codes, as NeededKbmBytes reckons with kSlotCodes.
    out.GenWriteLine(1, "for (j=0; j<%d; j++)", tables.inputTermCount());
    out.GenWriteLine(2, "for (i=0; i<2*%d;) *pf++ = shapes[j][i++];", QV_MAX_POINTS);
    out.GenBlankLine();
    copy("TT_XCOM", "xcom", system.online.centres);
    copy("TT_WEIGHTS", "weights", system.online.weights);
    // A separate monitor buffer begins with a code of 1, followed by its cleared values. Otherwise
    // the entry shares the address of TT_IO and uses no memory of its own.
    if (tables.monitor.extraBuffer) {
        out.GenWriteLine(1, "TabTab[TT_MONITOR] = (PTAB) pf;");
        out.GenWriteLine(1, "*pf++ =1;");
        out.GenWriteLine(1, "for (i=0; i<%d; i++) *pf++ = 0;", tables.monitor.valueCount);
    } else {
        out.GenWriteLine(1, "TabTab[TT_MONITOR] = TabTab[TT_IO];");
    }
    out.GenBlankLine();
}

void WriteWordTables(GenText& out, const KernelTables& tables) {
    out.Template(R"(
  pus = (PQVUSHORT) pf;

  TabTab[TT_ICL] = (PTAB) pus;
  for (i=0; i<sizeof(icl)/sizeof(QVUSHORT);) *pus++ = icl[i++];

  TabTab[TT_FRAT] = (PTAB) pus;
)");
    // Only partitioned blocks have a frat table. The number is the block's position, not a running
    // count: if block 1 is not partitioned, frat0 is followed by frat2.
    for (int n = 0; n < std::ssize(tables.ruleBlocks); ++n) {
        if (tables.ruleBlocks[n].compiled.partitioned())
            out.GenWriteLine(1, "for (i=0; i<sizeof(frat%d)/sizeof(FRAT);) *pus++ = frat%d[i++];", n, n);
    }
    out.GenBlankLine();
}

void WriteByteTables(GenText& out, const CSystem& system) {
    const auto copy = [&](const char* number, const std::string& name, const RuntimeTable& table) {
        out.GenWriteLine(1, "TabTab[%s] = pb;", number);
        // The padding lines up the loop bodies. ShapeTypes with its closing characters fills the
        // 13 columns exactly, and Defuz gets five blanks.
        if (table.count() != 0)
            out.GenWriteLine(1, "for (i=0; i<sizeof(%-13s *pb++ = %s[i++];", (name + ");)").c_str(), name.c_str());
        out.GenBlankLine();
    };
    out.GenWriteLine(1, "pb = (PTAB) pus;");
    out.GenBlankLine();
    copy("TT_DEFUZ", "Defuz", system.online.methods);
    copy("TT_SHAPES", "ShapeTypes", system.online.shapeTypes);
    copy("TT_INFTYPES", "InfTypes", system.online.operators);
    copy("TT_PRJID", "PrjId", system.online.projectId);
    // The rule tables lie end to end behind a single entry, in block order.
    out.GenWriteLine(1, "TabTab[TT_RT] = pb;");
    for (int n = 0; n < std::ssize(system.tables.ruleBlocks); ++n)
        out.GenWriteLine(1, "for (i=0; i<sizeof(rt%d);) *pb++ = rt%d[i++];", n, n);
    out.GenBlankLine();
    out.GenWriteLine(1, "TabTab[TT_QVLZIP] = pb;");
    if (system.online.projectText.table.count() != 0)
        out.GenWriteLine(1, "for (i=0; i<sizeof(QVL);) *pb++ = QVL[i++];");
    out.GenBlankLine();
}

}  // namespace

bool BuildOnlineTables(CSystem& system) {
    const GenContext& context = system.context;
    COnlineTables& online = system.online;
    online.fourPoints = ImgBuildMbf(context, MbfLayout::FourPoints);
    online.centres = ImgBuildOutTable(context, system.tables.centres, OutputSelection::All);
    online.weights = ImgBuildOutTable(context, system.tables.weights, OutputSelection::All);
    online.shapeTypes = ImgBuildShapes(context);
    online.methods = ImgBuildDefuz(context);
    online.operators = ImgBuildInfTypes(context);
    online.configuration = ImgBuildIcl(context);
    online.projectId = ImgBuildPrjId(context, true);
    if (system.options.qvlBuffer)
        online.projectText = ImgBuildQvlZip(context);
    if (system.options.traceBuffer)
        online.traceSteps = TraceStepCount(system.tables, system.options);

    // Comes after the tables above have been built, because their sizes go into the sum.
    // GenOnlineData later declares kbm with this figure and passes it to the State table.
    online.kbmBytes = GenKbmKilobytes(system) * kKilobyte;
    // An image of exactly kImageCapacity is still accepted. A larger one is reported to the user,
    // and false is returned.
    if (online.kbmBytes <= kImageCapacity)
        return true;
    context.host.ShowBox(
        {IDS_CAPTION_KERNEL, IDS_IMG_TOO_LARGE, {std::to_string(online.kbmBytes), std::to_string(kImageCapacity)}});
    return false;
}

void GenOnlineData(GenText& out, const CSystem& system, CMemory& memory) {
    using enum TableElement;
    const COnlineTables& online = system.online;
    const auto rom = [&](const char* type, const char* name, TableElement element, const RuntimeTable& table) {
        memory.rom += GenCTable(out, system, type, name, element, table);
    };
    rom("FUZZY", "tpts", CodeValue, online.fourPoints);
    memory.rom += WriteShapes(out, system);
    rom("FUZZY", "xcom", CodeValue, online.centres);
    rom("FUZZY", "weights", CodeValue, online.weights);
    rom("BYTE", "ShapeTypes", Byte, online.shapeTypes);
    rom("char", "Defuz", Byte, online.methods);
    GenRuleTables(out, system, memory);
    rom("BYTE", "InfTypes", Byte, online.operators);
    // Room for one code per input and output value in each trace step. The array is declared
    // whatever the options say, since the init function stores its address in TabTab without a
    // condition.
    out.GenWriteLine(0, "static FUZZY TrcBuf[%d+%d];", TRC_SIZE, online.traceSteps * system.io.count());
    out.GenBlankLine();
    rom("BYTE", "PrjId", Byte, online.projectId);
    GenCTable(out, system, "BYTE", "QVL", Byte, online.projectText.table);  // has its own line in the summary
    rom("QVUSHORT", "State", Word,
        ImgBuildState(system.context, online.kbmBytes, IMG_STATE_COLDGREEN, online.projectText.compressedLength,
                      online.projectText.table.count()));
    rom("QVUSHORT", "icl", Word, online.configuration);
    out.GenWriteLine(0, "static BYTE kbm[%d];", online.kbmBytes);
    out.GenBlankLine();
    out.GenWriteLine(0, "static PTAB TabTab[%d];", TT_SIZE);
    out.GenBlankLine();
    // Must follow the declaration of kbm, whose address the pointers take as their initial value.
    WriteIoPointers(out, system, memory);
}

void GenOnlineBody(GenText& out, const CSystem& system) {
    out.GenWriteLine(0, "FLAGS invalidflags;");
    // The locals BVRShell and BVRCode carry the names of the ROM tables on purpose of scope: the
    // conversion calls written by the mapping then read the copies in kbm, which can change at run
    // time. In states QVS_CR and QVS_CY the function returns before touching those copies, and no
    // values are mapped.
    if (system.context.isDouble()) {
        out.Template(R"(
double * BVRShell;
PFUZZY BVRCode;
QVUSHORT State;
PQVUSHORT pState;
  pState = (PQVUSHORT) TabTab[TT_STATE];
  State = ((*pState)  &  (QVUSHORT)QVS_MASK_STATE);
  if ((State == QVS_CR)  ||  (State == QVS_CY))
    return Quorvel((BYTE * *) &TabTab[0]);

  BVRShell = (double*) TabTab[TT_BVRSHELL];
  BVRCode  = (PFUZZY)  TabTab[TT_BVRCODE];
)");
    }
    GenInputMapping(out, system);
    out.GenWriteLine(1, "invalidflags = Quorvel((BYTE * *) &TabTab[0]);");
    out.GenBlankLine();
}

// The order of these calls is fixed. Each part goes on from the pointer the one before left
// behind, moving from words to codes, back to words and finally to bytes, so a part moved or left
// out shifts or breaks all that follow.
void GenOnlineInit(GenText& out, const CSystem& system) {
    WriteLogin(out, system);
    WriteStateAndIo(out, system);
    WriteRanges(out, system);
    WriteCodeTables(out, system);
    WriteWordTables(out, system.tables);
    WriteByteTables(out, system);
    // By now pb stands just behind the last byte written, so its distance from the start of kbm is
    // the number of bytes in use.
    out.GenWriteLine(1, "pus = (PQVUSHORT) TabTab[TT_STATE];");
    out.GenWriteLine(1, "pus[%d] = (QVUSHORT) (pb - &kbm[0]);", QVS_KBMUSED);
}

void GenTraceFunctions(GenText& out, const CSystem& system) {
    // Each function makes one transition and ignores any other status, so a repeated call changes
    // nothing.
    const auto function = [&](const char* name, const char* from, const char* to) {
        out.GenWriteLine(0, "%s%s%s(%s) {", system.GenVoidType(), name, system.id.c_str(), system.GenVoidList());
        out.GenWriteLine(1, "if (__TRC_STATUS == %s)", from);
        out.GenWriteLine(2, "__TRC_STATUS = %s;", to);
        out.GenWriteLine(0, "}");
        out.GenBlankLine();
    };
    function("StartTrace", "TRC_WAITING", "TRC_EXT_TRIGGER");
    function("StopTrace", "TRC_EXT_TRIGGER", "TRC_WAITING");
}

}  // namespace qv
