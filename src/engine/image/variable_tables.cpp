// The runtime tables of the variables: their values, names, ranges and terms.
#include "base/bytes.h"
#include "engine/image/io_values.h"
#include "engine/image/runtime_table.h"
#include "engine/image/table_writer.h"
#include "engine/kernel/code_values.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

std::string TermTitle(const KtVariable& variable, const KtTermItem& term) {
    return variable.name + "." + term.name;
}

// Zeros take the place of the codes one for one, so the length of the table, and with it the
// offsets of later tables, does not depend on `zeros`.
void AddCodes(TableWriter& writer, std::span<const Code> codes, bool zeros) {
    if (zeros)
        writer.AddZeros(codes.size());
    else
        writer.AddAll(codes);
}

void AddInputTerm(TableWriter& writer, const ImageContext& context, const KtVariable& input, int term,
                  MbfLayout layout) {
    const KtTermItem& item = input.terms.items[term];
    // Every term gets a slot of the same size, so term t starts at t * 2 * kMaxTermPoints. With
    // room for 16 points, 6 codes are followed by 26 zeros. A term must not have more codes than
    // the slot, because the subtraction is unsigned.
    if (layout == MbfLayout::PointSlots) {
        writer.AddAll(item.points);
        writer.AddZeros(2 * kMaxTermPoints - item.points.size());
    } else if (layout == MbfLayout::FourPoints || item.kind == TERM_FOUR_POINT) {
        // The kernel's table has four codes for each input term, numbered across all inputs: term
        // 2 of an input with classOffset 3 starts at code 20.
        writer.AddAll(std::span(context.tables.fourPointTable()).subspan((input.classOffset + term) * 4, 4));
    } else if (item.kind == TERM_POLYLINE || item.kind == TERM_S_SHAPE) {
        writer.AddAll(item.points);
    } else {
        // An inverse term is left out silently and any other kind with a box. Either way the
        // return skips the comment, which would name an item with no elements.
        if (item.kind != TERM_INVERSE)
            context.host.ShowBox({IDS_CAPTION_KERNEL, IDS_IMG_BAD_TERM_KIND, {input.name, item.name}});
        return;
    }
    writer.Comment(TermTitle(input, item));
}

// Matters only to the Packed layout. The other layouts keep the terms of these inputs, so that a
// term's number still gives its position.
bool ReadsNoTermTable(const KtVariable& input) {
    return input.method == ITFC_IN_FUZZY || input.method == ITFC_IN_LUT || input.method == ITFC_IN_DISPLAY;
}

// Each selection narrows the one before. FORCE and NO outputs pass only with All, even if their
// terms are weighted.
bool IsSelected(const KtVariable& output, OutputSelection selection) {
    if (selection == OutputSelection::All)
        return true;
    if (output.method == ITFC_OUT_FORCE || output.method == ITFC_OUT_NO)
        return false;
    return selection == OutputSelection::Defuzzified || output.terms.weighted;
}

}  // namespace

// A variable with a fuzzy interface takes one element for each degree, and the others take one.
RuntimeTable ImgBuildIo(const ImageContext& context, bool zeros) {
    const KernelTables& tables = context.tables;
    TableWriter writer(context, SilentComments::Drop);
    for (const KtVariable& variable : tables.interfaces()) {
        // Tested first, so a FORCE output gets its default code whatever its interface, and even
        // when `zeros` is set.
        if (variable.method == ITFC_OUT_FORCE)
            writer.Add({DefaultCode(variable.range)});
        else if (variable.hasFuzzyInterface())
            AddCodes(writer, tables.DegreesOf(variable), zeros);
        else
            AddCodes(writer, std::span(tables.crispValues).subspan(tables.IndexOf(variable), 1), zeros);
        writer.Comment(variable.name);
    }
    return writer.Finish();
}

// Covers all variables with terms, intermediate ones too, where ImgBuildIo keeps to the
// interfaces.
RuntimeTable ImgBuildFuzzys(const ImageContext& context, bool zeros) {
    TableWriter writer(context, SilentComments::Drop);
    for (const KtVariable& variable : context.tables.variables) {
        if (variable.terms.count() == 0)
            continue;
        AddCodes(writer, context.tables.DegreesOf(variable), zeros);
        writer.Comment(variable.name);
    }
    return writer.Finish();
}

// Names vary in length and end with a zero byte, so a reader finds one by counting the zeros
// before it. Their order is that of GenIoEnum, as in ImgBuildBvrShell and ImgBuildBvrCode, so one
// index serves all three.
RuntimeTable ImgBuildIoNames(const ImageContext& context) {
    TableWriter writer(context, SilentComments::Drop);
    for (const GenIoValue& value : GenIoEnum(context.tables).all) {
        const std::string name = value.Name(".");
        writer.AddAll(AsBytes(name));
        writer.Add({0});
        writer.Comment(name);
    }
    return writer.Finish();
}

RuntimeTable ImgBuildBvrShell(const ImageContext& context) {
    TableWriter writer(context, SilentComments::KeepPositions);
    for (const GenIoValue& value : GenIoEnum(context.tables).all) {
        const KtVarRange& range = value.variable->range;
        // A term's value is a degree of membership, which runs from 0 to 1 whatever the range of
        // its variable. Either way there are three reals, so value i starts at 3 * i.
        if (value.isTerm())
            writer.AddReals({0.0, 1.0, context.tables.membershipGrid});
        else
            writer.AddReals({range.shellMin, range.shellMax, range.grid});
        writer.Comment(value.Name("."));
    }
    return writer.Finish();
}

RuntimeTable ImgBuildBvrCode(const ImageContext& context) {
    TableWriter writer(context, SilentComments::KeepPositions);
    for (const GenIoValue& value : GenIoEnum(context.tables).all) {
        // The second element is the span and not the maximum: codes from 10 to 250 are stored as
        // 10 and 240.
        writer.Add({value.codeMin, value.codeMax - value.codeMin});
        writer.Comment(value.Name("."));
    }
    return writer.Finish();
}

// Two elements for each input term. The kinds are character codes, so the comment can show them as
// one letter per term after the input's name.
RuntimeTable ImgBuildShapes(const ImageContext& context) {
    TableWriter writer(context, SilentComments::KeepPositions);
    for (const KtVariable& input : context.tables.inputs()) {
        std::string comment = input.name + ": ";
        for (const KtTermItem& item : input.terms.items) {
            writer.Add({item.kind, item.parameter});
            comment += static_cast<char>(item.kind);
        }
        writer.Comment(comment);
    }
    return writer.Finish();
}

// One byte for each output, in order: the character code of its method. The same letters serve as
// the comment.
RuntimeTable ImgBuildDefuz(const ImageContext& context) {
    std::string letters;
    for (const KtVariable& output : context.tables.outputs())
        letters += static_cast<char>(output.method);
    TableWriter writer(context, SilentComments::Drop);
    writer.AddAll(AsBytes(letters));
    writer.Comment(letters);
    return writer.Finish();
}

// Input terms come first in every layout, then the rows of HYPERCOM outputs where the layout has
// them.
RuntimeTable ImgBuildMbf(const ImageContext& context, MbfLayout layout) {
    TableWriter writer(context, SilentComments::KeepPositions);
    for (const KtVariable& input : context.tables.inputs()) {
        if (layout == MbfLayout::Packed && ReadsNoTermTable(input))
            continue;
        for (int term = 0; term < input.terms.count(); ++term)
            AddInputTerm(writer, context, input, term, layout);
    }
    for (const KtVariable& output : context.tables.outputs()) {
        // Rows would break the equal slots of PointSlots, so that layout has none. An output
        // without rows gets no comment either.
        if (layout == MbfLayout::PointSlots || output.method != ITFC_OUT_HYPERCOM || output.terms.negativeTable.empty())
            continue;
        writer.AddAll(output.terms.negativeTable);
        writer.Comment(output.name);
    }
    return writer.Finish();
}

// `source` has one code for each output term, and classOffset is the output's first: offset 3 with
// 5 terms copies codes 3 to 7.
RuntimeTable ImgBuildOutTable(const ImageContext& context, std::span<const Code> source, OutputSelection selection) {
    TableWriter writer(context, SilentComments::KeepPositions);
    for (const KtVariable& output : context.tables.outputs()) {
        // Outputs left out leave no gap. With a selection other than All, classOffset may thus no
        // longer point to an output's codes in the result.
        if (output.terms.count() == 0 || !IsSelected(output, selection))
            continue;
        writer.AddAll(source.subspan(output.classOffset, output.terms.count()));
        writer.Comment(output.name);
    }
    return writer.Finish();
}

}  // namespace qv
