// The runtime tables of the rule blocks, and the configuration that ties them to the variables.
#include "base/text.h"
#include "engine/image/runtime_table.h"
#include "engine/image/table_writer.h"
#include "engine/kernel/code_values.h"

namespace qv {
namespace {

// Every input starts with its term count, and the two code margins follow unless the method is
// ITFC_IN_FUZZY. A record is therefore one or three elements long, and nothing in the table tells
// which: a reader must know the method to find the next input.
void ConfigureInputs(TableWriter& writer, const KernelTables& tables) {
    writer.Add({tables.inputCount});
    writer.Comment("# input interfaces");
    for (const KtVariable& input : tables.inputs()) {
        writer.Add({input.terms.count()});
        if (input.method != ITFC_IN_FUZZY)
            writer.Add({input.range.codeMin, input.range.codeMax});
        writer.Comment(input.name + ": # terms (and code value margins)");
    }
}

// The offsets are running sums, in elements, of the sizes of the blocks before. Tables of 10, 6
// and 5 entries give the rule offsets 0, 10 and 16. They fit TT_RT and TT_FRAT only while
// ImgBuildRt and ImgBuildFrat join the same blocks in this same order.
void ConfigureRuleBlocks(TableWriter& writer, const KernelTables& tables) {
    writer.Add({static_cast<int>(tables.ruleBlocks.size())});
    writer.Comment("# rule blocks");
    int number = 0;
    int ruleOffset = 0;
    int passOffset = 0;
    for (const KtRuleBlock& block : tables.ruleBlocks) {
        const CompiledRules& compiled = block.compiled;
        writer.Add({compiled.firstSlot, ruleOffset, passOffset, compiled.passCount()});
        writer.Comment(Format("rule block configuration: %3d", number++));
        ruleOffset += static_cast<int>(compiled.table.size());
        passOffset += static_cast<int>(compiled.passTable.size());
    }
}

// Records differ in length here too: one element for ITFC_OUT_NO, five for ITFC_OUT_HYPERCOM and
// two for the other methods.
void ConfigureOutputs(TableWriter& writer, const KernelTables& tables) {
    writer.Add({tables.outputCount});
    writer.Comment("# output interfaces");
    // Output terms are numbered straight after the input terms, so the count of the one is the
    // offset of the other.
    writer.Add({tables.inputTermCount()});
    writer.Comment("offset to output terms");
    for (const KtVariable& output : tables.outputs()) {
        writer.Add({output.terms.count()});
        if (output.method != ITFC_OUT_NO)
            writer.Add({DefaultCode(output.range)});
        if (output.method == ITFC_OUT_HYPERCOM)
            writer.Add({output.terms.negativeRows(), output.range.codeSpan(), output.terms.negativeCount});
        writer.Comment(output.name + ": # terms (and default value)");
    }
}

}  // namespace

// The sections have no offsets of their own. Since the earlier ones vary in length, a reader must
// walk through them in exactly this order.
RuntimeTable ImgBuildIcl(const ImageContext& context) {
    const KernelTables& tables = context.tables;
    TableWriter writer(context, SilentComments::KeepPositions);
    writer.Add({tables.intermediateTermCount()});
    // Terms of interfaces come first, so 5 input and 3 output terms put the offset at 8. Without
    // intermediate terms the element is left out, and the inputs start one element earlier.
    if (tables.intermediateTermCount() > 0)
        writer.Add({tables.inputTermCount() + tables.outputTermCount()});
    writer.Comment("# and offset of non interface terms");

    ConfigureInputs(writer, tables);
    ConfigureRuleBlocks(writer, tables);
    ConfigureOutputs(writer, tables);

    // As with the offset above, the count is present only after a flag that is not zero.
    writer.Add({tables.monitor.extraBuffer});
    if (tables.monitor.extraBuffer)
        writer.Add({tables.monitor.valueCount});
    writer.Comment("Flag: use extra monitor buffer (and # values in buffer)");
    writer.Add({CountIoValues(tables.interfaces())});
    writer.Comment("# values in trace buffer (single step)");
    return writer.Finish();
}

// Two elements for each block, so those of block b start at element 2 * b.
RuntimeTable ImgBuildInfTypes(const ImageContext& context) {
    TableWriter writer(context, SilentComments::Drop);
    for (const KtRuleBlock& block : context.tables.ruleBlocks)
        writer.Add({block.parCode, block.compiled.methodState});
    return writer.Finish();
}

// Cuts each compiled table into its two leading bytes and its rule groups, so that comments can
// stand between them. The group ends count from the start of the table, those two bytes included:
// ends of 7 and 12 give the pieces 0-1, 2-6 and 7-11. The last end must be the table's size, or
// the rule offsets in TT_ICL no longer match.
RuntimeTable ImgBuildRt(const ImageContext& context, std::span<const KtRuleBlock> blocks) {
    constexpr size_t kCountBytes = 2;
    TableWriter writer(context, SilentComments::KeepPositions);
    for (const KtRuleBlock& block : blocks) {
        const std::span<const uint8_t> table = block.compiled.table;
        writer.AddAll(table.first(kCountBytes));
        writer.Comment(std::to_string(block.groups.size()) + " rules");
        size_t start = kCountBytes;
        for (size_t end : block.compiled.groupEnds) {
            writer.AddAll(table.subspan(start, end - start));
            // Even an empty comment records a position, which ends a row after the group.
            writer.Comment("");
            start = end;
        }
    }
    return writer.Finish();
}

RuntimeTable ImgBuildFrat(std::span<const KtRuleBlock> blocks) {
    RuntimeTable table;
    for (const KtRuleBlock& block : blocks)
        table.values.insert(table.values.end(), block.compiled.passTable.begin(), block.compiled.passTable.end());
    return table;
}

}  // namespace qv
