/*
 * Writes the body of the documentation as RTF through the output and environment interfaces held
 * in DocGeneration. DocWriteSections fixes the order of the sections and skips those that are
 * switched off or have nothing to show; each section writer sets a status text, writes a heading
 * and adds its tables, figures and inserted templates. Tables share one pattern: a row definition,
 * a style, cells from first to last, and a caption after the last row. The numbers of tables,
 * figures and picture files are counted in DocGeneration, so one object has to serve all sections
 * in turn. Names, comments and resource texts are escaped here, since the output takes RTF.
 */
#include "docgen/logic/doc_sections.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "docwriter/api/rtf_codes.h"
#include "editors/rules/logic/sheet_rows.h"
#include "model/records/interface.h"
#include "model/records/variable_list.h"
#include "resources/ids/documentation.h"
#include "resources/ids/scrivan.h"

namespace qv {
namespace {

constexpr uint32_t kTopAndBottom = RTFTF_TOP | RTFTF_BOTTOM;
// For rows whose term goes on in the next row: no line above and none below.
constexpr uint32_t kOpenRow = RTFTF_NOTOP | RTFTF_NOBOTTOM;
// The most paragraphs asked for in one call; DocWriteLines splits longer runs.
constexpr int kMaxParagraphs = 255;
constexpr int kPointsPerRow = 3;

enum class CaptionKind { Table, Figure };

// Ties an interface method to its texts. The abbreviation also fills the method column of the
// interface table, through DocMethodText.
struct MethodRow {
    ItfcMethod method;
    unsigned abbreviation;
    unsigned explanation;
};

// In the order of the list of abbreviations.
constexpr MethodRow kMethods[] = {
    {ITFC_IN_CMBF, 317, 116},  {ITFC_IN_FCMBF, 318, 117},    {ITFC_IN_LUT, 319, 118},
    {ITFC_IN_FUZZY, 320, 119}, {ITFC_OUT_COM, 322, 120},     {ITFC_OUT_HYPERCOM, 332, 121},
    {ITFC_OUT_MOM, 323, 122},  {ITFC_OUT_MOMBSUM, 324, 123}, {ITFC_OUT_COA, 325, 124},
    {ITFC_OUT_FCOA, 326, 125}, {ITFC_OUT_COABSUM, 327, 126}, {ITFC_OUT_FCOABSUM, 328, 127},
    {ITFC_OUT_NO, 329, 128},   {ITFC_IN_DISPLAY, 330, 129},  {ITFC_OUT_FORCE, 331, 130},
};

// The rows of explanations that close the list of abbreviations.
constexpr unsigned kTermAbbreviations[] = {131, 133, 135, 137, 139};
// Here and in the table above, each number is that of an abbreviation, and the next number is its
// explanation. WriteAbbreviations relies on these pairs.
constexpr unsigned kOtherAbbreviations[] = {110, 112, 114};

std::string Quoted(std::string_view name) {
    return "\"" + RtfEscape(name) + "\"";
}

// An id of 0 leaves the text out, so that a heading can be a name alone. Otherwise the name
// follows in quotes: the text Block and the name RB1 make Block "RB1".
void DocHeading(DocGeneration& doc, int style, unsigned id, std::string_view name = {}) {
    std::string text = id ? RtfEscape(doc.env.String(id)) : std::string();
    if (!name.empty())
        text += (text.empty() ? "" : " ") + Quoted(name);
    doc.out.Style(style);
    doc.out.Title(text);
}

void DocCell(DocGeneration& doc, int kind, unsigned id) {
    doc.out.Cell(kind, RtfEscape(doc.env.String(id)));
}

void DocTextRes(DocGeneration& doc, unsigned id) {
    doc.out.Text(RtfEscape(doc.env.String(id)));
}

// Ends in the plain style, so callers set the style of what follows themselves.
void SmallTitle(DocGeneration& doc, unsigned id) {
    doc.out.Style(RTFST_SMALLTITLE);
    DocTextRes(doc, id);
    doc.out.Paragraph(1);
    doc.out.Style(RTFST_PLAIN);
}

// A row of two cells; the texts are RTF already.
void RowOf(DocGeneration& doc, const std::string& first, const std::string& last) {
    doc.out.Cell(RTFCELL_FIRST, first);
    doc.out.Cell(RTFCELL_LAST, last);
}

void RowRes(DocGeneration& doc, unsigned label, const std::string& value) {
    RowOf(doc, RtfEscape(doc.env.String(label)), RtfEscape(value));
}

// A template that cannot be inserted is passed over without a message, and without the two
// paragraphs that would otherwise leave a gap.
void DocInsertTemplate(DocGeneration& doc, const char* name) {
    if (doc.out.Insert(doc.env.SectionFile(name)))
        doc.out.Paragraph(2);
}

void GeneralText(DocGeneration& doc, DocFlag option, const char* file) {
    if (doc.settings.On(option))
        DocInsertTemplate(doc, file);
}

// Tables and figures are counted separately. Each number is written as a SEQ field that a word
// processor can count anew, with the counter's value as the stored result that is shown until
// then.
void DocCaption(DocGeneration& doc, CaptionKind kind, unsigned id, std::string_view name = {}) {
    std::string text;
    if (kind == CaptionKind::Table) {
        doc.out.Style(RTFST_PLAIN);
        doc.out.Style(RTFST_TABCAPTION);
        // Four backslashes in the source are two in the RTF, which is one escaped backslash, so
        // the field's instruction ends in \* MERGEFORMAT.
        text = RtfEscape(doc.env.String(IDS_SCR_TABLE)) +
               Format(" {\\field{\\*\\fldinst  SEQ TabNum  \\\\* MERGEFORMAT }{\\fldrslt %d}}: ", doc.tableNumber++);
    } else {
        doc.out.Paragraph(1);
        doc.out.Style(RTFST_FIGURECAPTION);
        text = RtfEscape(doc.env.String(IDS_SCR_FIGURE)) +
               Format(" {\\field{\\*\\fldinst  SEQ FigNum  \\\\* MERGEFORMAT }{\\fldrslt %d}}: ", doc.figureNumber++);
    }
    text += RtfEscape(doc.env.String(id));
    if (!name.empty())
        text += " " + Quoted(name);
    doc.out.Text(text);
    doc.out.Paragraph(1);
    doc.out.Style(RTFST_PLAINPAR2);
}

// Rows of a table that keep their top line with the first row, thin inner lines from the second and the bottom line
// with the last; the rows between go on in the definition before them.
void BeginDataRow(DocGeneration& doc, int layout, size_t row, size_t rows) {
    uint32_t flags = 0;
    // The last row is tested first, so a table with a single row gets the bottom line. With four
    // rows, row 0 takes the top line, row 1 the thin inner lines, row 2 returns early and keeps
    // the definition of row 1, and row 3 takes the bottom line.
    if (row + 1 == rows)
        flags = RTFTF_BOTTOM;
    else if (row == 0)
        flags = RTFTF_TOP;
    else if (row == 1)
        flags = RTFTF_THININNER;
    else
        return;
    doc.out.Row(layout, flags);
    doc.out.Style(RTFST_TABTEXT);
}

void HeaderCells(DocGeneration& doc, std::initializer_list<unsigned> ids) {
    size_t at = 0;
    // The first test has already raised the counter when the second one runs, so there it counts
    // the current cell as well: of three cells, the third finds 3 == 3 and is the last.
    for (const unsigned id : ids)
        DocCell(doc, at++ == 0 ? RTFCELL_FIRST : at == ids.size() ? RTFCELL_LAST : RTFCELL_NEXT, id);
}

// Takes texts that are RTF already, as RowOf does. The row definition in force must have as many
// columns as there are texts.
void Cells(DocGeneration& doc, const std::vector<std::string>& texts) {
    for (size_t at = 0; at < texts.size(); ++at)
        doc.out.Cell(at == 0 ? RTFCELL_FIRST : at + 1 == texts.size() ? RTFCELL_LAST : RTFCELL_NEXT, texts[at]);
}

std::string Number(double value) {
    // Gives six significant digits without trailing zeros: 0.5 stays 0.5, and 1234567 becomes
    // 1.23457e+06.
    return Format("%lg", value);
}

bool HasInterface(const LingVar& variable) {
    return variable.kind != ITFC_KIND_NONE;
}

// Display and force interfaces, fuzzy ones and intermediate variables have no membership functions of their own to
// show.
bool HasFunctionsToShow(const LingVar& variable) {
    return HasInterface(variable) && !IsDisplayOrForceMethod(variable.method) && !IsFuzzyMethod(variable.method);
}

// Writes one borderless table in groups divided by an empty row: the variables' explanations, the
// methods the project has, and two fixed lists.
void WriteAbbreviations(DocGeneration& doc) {
    DocHeading(doc, RTFST_HEADING2, IDS_SCR_ABBREVIATIONS);
    doc.out.Paragraph(1);
    doc.out.Row(RTFTAB_GENERAL2, RTFTF_NOBORDERS);
    doc.out.Style(RTFST_TEXT);
    bool explained = false;
    for (const LingVar* variable : doc.project.variables()) {
        if (variable->explanation.empty())
            continue;
        RowOf(doc, RtfEscape(variable->name), RtfEscape(variable->explanation));
        explained = true;
    }
    // Without any explanation the empty row is left out too, as the table would otherwise begin
    // with a gap.
    if (explained)
        RowOf(doc, "", "");
    // The order is that of kMethods, whatever the order of the variables in the project.
    for (const MethodRow& row : kMethods)
        if (LvListHasMethod(doc.project, row.method))
            RowOf(doc, RtfEscape(doc.env.String(row.abbreviation)), RtfEscape(doc.env.String(row.explanation)));
    RowOf(doc, "", "");
    for (const unsigned id : kTermAbbreviations)
        RowOf(doc, RtfEscape(doc.env.String(id)), RtfEscape(doc.env.String(id + 1)));
    RowOf(doc, "", "");
    for (const unsigned id : kOtherAbbreviations)
        RowOf(doc, RtfEscape(doc.env.String(id)), RtfEscape(doc.env.String(id + 1)));
    doc.out.Style(RTFST_PLAINPAR2);
}

std::string TermNames(const LingVar& variable) {
    std::vector<std::string> names;
    for (const auto& term : variable.terms)
        names.push_back(RtfEscape(term->name));
    return Join(names, ", ");
}

void WriteVariableList(DocGeneration& doc) {
    GeneralText(doc, DocFlag::VariablesText, "LV_LING.RTF");
    doc.out.Row(RTFTAB_LVLIST, kTopAndBottom);
    doc.out.Style(RTFST_TABTEXTTITLE);
    HeaderCells(doc, {IDS_SCR_COL_VARIABLE, IDS_SCR_COL_TERMS});
    // The variables are filtered into a list first, because BeginDataRow has to know the number of
    // rows to give the last one its bottom line. DocWriteBaseTable does the same.
    std::vector<const LingVar*> listed;
    for (const LingVar* variable : doc.project.variables())
        if (!IsDisplayOrForceMethod(variable->method))
            listed.push_back(variable);
    for (size_t row = 0; row < listed.size(); ++row) {
        BeginDataRow(doc, RTFTAB_LVLIST, row, listed.size());
        RowOf(doc, RtfEscape(listed[row]->name), TermNames(*listed[row]));
    }
    DocCaption(doc, CaptionKind::Table, IDS_SCR_TAB_VARIABLES);
}

void DocWriteBaseTable(DocGeneration& doc) {
    doc.out.Row(RTFTAB_DEFPOINTS, kTopAndBottom);
    doc.out.Style(RTFST_TABTEXTTITLE);
    HeaderCells(doc, {IDS_SCR_COL_VARIABLE, IDS_SCR_COL_MIN, IDS_SCR_COL_MAX, IDS_SCR_COL_DEFAULT, IDS_SCR_COL_BASE});
    std::vector<const LingVar*> crisp;
    // Variables that ItfcIsNonCrisp picks out are passed over. If that leaves none, the table is
    // its header and caption alone.
    for (const LingVar* variable : doc.project.variables())
        if (!ItfcIsNonCrisp(*variable))
            crisp.push_back(variable);
    for (size_t row = 0; row < crisp.size(); ++row) {
        const LingVar& variable = *crisp[row];
        BeginDataRow(doc, RTFTAB_DEFPOINTS, row, crisp.size());
        Cells(doc, {RtfEscape(variable.name), Number(variable.min), Number(variable.max),
                    Number(variable.defaultOutput), RtfEscape(variable.baseVar)});
    }
    DocCaption(doc, CaptionKind::Table, IDS_SCR_TAB_BASE);
}

void DocWriteInterfaceTable(DocGeneration& doc) {
    std::vector<const LingVar*> rows;
    for (const LingVar* variable : doc.project.inputs())
        rows.push_back(variable);
    for (const LingVar* variable : doc.project.outputs())
        rows.push_back(variable);
    // Returns before the first row is defined, so a project without interfaces gets no caption and
    // uses up no table number.
    if (rows.empty())
        return;
    doc.out.Row(RTFTAB_INTERFACESDDE, kTopAndBottom);
    doc.out.Style(RTFST_TABTEXTTITLE);
    HeaderCells(doc, {IDS_SCR_COL_VARIABLE, IDS_SCR_COL_PARAMETER, IDS_SCR_COL_DIRECTION, IDS_SCR_COL_METHOD});
    doc.out.Row(RTFTAB_INTERFACESDDE, RTFTF_TOP);
    doc.out.Style(RTFST_TABTEXT);
    for (size_t row = 0; row < rows.size(); ++row) {
        const LingVar& variable = *rows[row];
        // The definition with the top line was set before the loop, so a new one is needed only
        // for the second row and the last. The last row wins: with two rows, the second gets the
        // bottom line and not the thin inner ones.
        if (row + 1 == rows.size() || row == 1) {
            doc.out.Row(RTFTAB_INTERFACESDDE, row + 1 == rows.size() ? RTFTF_BOTTOM : RTFTF_THININNER);
            doc.out.Style(RTFST_TABTEXT);
        }
        const unsigned direction = variable.kind == ITFC_KIND_INPUT ? IDS_SCR_DIR_INPUT : IDS_SCR_DIR_OUTPUT;
        // 0 stands for a method that is not in kMethods; its cell stays empty.
        const unsigned method = DocMethodText(variable.method);
        Cells(doc, {RtfEscape(variable.name), RtfEscape(variable.paramStr), RtfEscape(doc.env.String(direction)),
                    method ? RtfEscape(doc.env.String(method)) : std::string()});
    }
    DocCaption(doc, CaptionKind::Table, IDS_SCR_TAB_INTERFACES);
}

// Writes the picture of a variable's editor with its caption; false when its folder could not be made.
bool WriteVariableFigure(DocGeneration& doc, const LingVar& variable) {
    // The capture comes before the choice of a file, so a variable without a picture uses up
    // neither a picture index nor a figure number.
    const std::unique_ptr<DocPicture> picture = doc.env.CaptureEditor(variable);
    if (!picture)
        return true;
    const bool linked = doc.settings.On(DocFlag::PictureFiles);
    std::string path;
    if (linked) {
        // Linked pictures stay beside the document, so each needs an index of its own. The
        // worksheet's picture has index 0, and the counter is raised before use to keep clear of
        // it.
        const auto file = doc.env.PictureFile(++doc.pictureIndex);
        if (!file)
            return false;
        path = *file;
    } else {
        path = doc.env.TemporaryPicture();
    }
    doc.out.Style(RTFST_FIGURE);
    // The tests stop at the first failure, so the document takes in a picture only after its file
    // has been written. Otherwise a line of text stands in its place, and the caption follows in
    // either case.
    if (path.empty() || !picture->WriteTo(path) || !doc.out.Picture(path, linked))
        DocTextRes(doc, IDS_SCR_NO_PICTURE);
    // Done only after Picture has embedded the file. A linked file has to stay, since the document
    // refers to it.
    if (!linked && !path.empty())
        doc.env.Delete(path);
    DocCaption(doc, CaptionKind::Figure, IDS_SCR_FIG_VARIABLE, variable.name);
    return true;
}

// Only the S shape shows its parameter, after a slash and with two decimals: 0.5 gives /0.50.
// Kinds without a case of their own are shown as linear.
std::string ShapeText(DocGeneration& doc, const Term& term) {
    switch (term.shape.kind) {
    case SHAPE_LINEAR_NEGATIVE: return RtfEscape(doc.env.String(IDS_SCR_SHAPE_NEGATIVE));
    case SHAPE_S: return RtfEscape(doc.env.String(IDS_SCR_SHAPE_S)) + Format("/%.2lf", term.shape.parameter);
    default: return RtfEscape(doc.env.String(IDS_SCR_SHAPE_LINEAR));
    }
}

// Any operator but these two is shown as MINMAX.
const char* AggregationName(AggrOperator op) {
    switch (op) {
    case AGGR_MIN_AVG: return "MINAVG";
    case AGGR_GAMMA: return "GAMMA";
    default: return "MINMAX";
    }
}

// The head has two rows: one with the If and Then cells, and one that names every input and, for
// every output, a DoS column followed by the output itself. Two inputs and one output thus make 2
// + 2 * 1 = 4 columns, and the cells of each rule row have to follow the same order. The two
// counts go with every row definition, so that all rows are divided alike.
void WriteRuleTable(DocGeneration& doc, const RuleBlock& block) {
    const int inputs = static_cast<int>(block.inputs.size());
    const int outputs = static_cast<int>(block.outputs.size());
    const int rules = static_cast<int>(block.rules.size());
    doc.out.RuleRow(RTFTAB_RBHEAD, kTopAndBottom, inputs, outputs);
    doc.out.Style(RTFST_TABTEXTTITLE);
    doc.out.Alignment(RTFBLK_CENTER);
    HeaderCells(doc, {IDS_SCR_RB_IF, IDS_SCR_RB_THEN});

    doc.out.RuleRow(RTFTAB_RBRULES, kTopAndBottom, inputs, outputs);
    doc.out.Style(RTFST_TABTEXTTITLE);
    std::vector<std::string> names;
    for (const LingVar* input : block.inputs)
        names.push_back(RtfEscape(input->name));
    for (const LingVar* output : block.outputs) {
        names.push_back("DoS");
        names.push_back(RtfEscape(output->name));
    }
    Cells(doc, names);

    doc.out.RuleRow(RTFTAB_RBRULES, RTFTF_THININNER, inputs, outputs);
    doc.out.Style(RTFST_TABTEXT);
    // The loop has no step of its own: a row may cover more than one rule, and SpsheetFormatRow
    // tells in row.next where the following row starts.
    for (int first = 0; first < rules;) {
        const SheetRowText row = SpsheetFormatRow(block, first);
        // Ends the table if the formatter does not move on, as the loop would otherwise never
        // finish.
        if (row.next <= first)
            break;
        // Whether a row is the last is known only once it has been formatted, so the bottom line
        // is defined here, just before its cells.
        if (row.next >= rules) {
            doc.out.RuleRow(RTFTAB_RBRULES, RTFTF_BOTTOM, inputs, outputs);
            doc.out.Style(RTFST_TABTEXT);
        }
        std::vector<std::string> cells;
        for (const std::string& term : row.inputTerms)
            cells.push_back(RtfEscape(term));
        // Both lists are read with the same index, so there must be a DoS text for each term. It
        // goes before its term, as in the head.
        for (size_t output = 0; output < row.thenTerms.size(); ++output) {
            cells.push_back(row.dosTexts[output]);
            cells.push_back(RtfEscape(row.thenTerms[output]));
        }
        Cells(doc, cells);
        first = row.next;
    }
    DocCaption(doc, CaptionKind::Table, IDS_SCR_TAB_RULES, block.name);
}

// Rows of a label and the summary items that apply, the label only on the first; an empty cell when none applies.
void SummaryRows(DocGeneration& doc, const std::string& label, std::initializer_list<OptionSummary> items) {
    std::string first = label;
    bool any = false;
    for (const OptionSummary item : items) {
        // An item applies when the environment has a text for it. The label is RTF already, while
        // the item's text is escaped here.
        if (const auto text = doc.env.Summary(item)) {
            RowOf(doc, first, RtfEscape(*text));
            first.clear();
            any = true;
        }
    }
    if (!any)
        RowOf(doc, label, "");
}

// Any base type but these three is shown as double.
unsigned DataWidthText(BaseType type) {
    switch (type) {
    case BTYPE_8_BIT: return IDS_SCR_SET_8BIT;
    case BTYPE_16_BIT: return IDS_SCR_SET_16BIT;
    case BTYPE_32_BIT: return IDS_SCR_SET_32BIT;
    default: return IDS_SCR_SET_DOUBLE;
    }
}

}  // namespace

// Returns the text number of the method's abbreviation, or 0 for a method that is not in the
// table. The callers' test for 0 holds only as long as no row uses 0 as a text number.
unsigned DocMethodText(ItfcMethod method) {
    const auto row = std::ranges::find(kMethods, method, &MethodRow::method);
    return row == std::end(kMethods) ? 0 : row->abbreviation;
}

// Turns each run of CR LF pairs into paragraphs and writes the text between the runs. A, two
// breaks and B become Text(A), Paragraph(2), Text(B). An empty text still makes one call with an
// empty string, as does the end of a text that closes with a break. A CR or LF by itself is no
// break here.
void DocWriteLines(DocGeneration& doc, std::string_view text) {
    size_t at = 0;
    for (;;) {
        size_t end = text.find("\r\n", at);
        doc.out.Text(RtfEscape(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
        if (end == std::string_view::npos)
            return;
        int breaks = 0;
        // The end can reach the length of the text but not pass it, and there substr gives an
        // empty view, which ends the loop.
        while (text.substr(end, 2) == "\r\n") {
            ++breaks;
            end += 2;
        }
        // A run of 600 breaks is written as 255, 255 and 90.
        for (; breaks > 0; breaks -= kMaxParagraphs)
            doc.out.Paragraph(std::min(breaks, kMaxParagraphs));
        at = end;
    }
}

void DocWriteGeneral(DocGeneration& doc) {
    const DocSettings& s = doc.settings;
    doc.env.Status(IDS_DOC_STATUS_GENERAL);
    DocHeading(doc, RTFST_HEADING1, IDS_SCR_GENERAL);
    if (s.On(DocFlag::GeneralAuthor)) {
        doc.out.Row(RTFTAB_GENERAL, RTFTF_NOBORDERS);
        doc.out.Style(RTFST_TEXT);
        RowRes(doc, IDS_SCR_AUTHOR, doc.project.info.author);
        RowRes(doc, IDS_SCR_CREATED, doc.env.Created());
        RowRes(doc, IDS_SCR_PRINTED, doc.env.Today());
        doc.out.Style(RTFST_PLAINPAR);
        SmallTitle(doc, IDS_SCR_SHELL_TITLE);
        doc.out.Row(RTFTAB_GENERAL, RTFTF_NOBORDERS);
        doc.out.Style(RTFST_TEXT);
        RowRes(doc, IDS_SCR_SHELL, doc.env.ShellName());
        RowRes(doc, IDS_SCR_ADDON, doc.env.String(doc.env.AddonLoaded() ? IDS_SCR_ADDON_YES : IDS_SCR_ADDON_NO));
        doc.out.Style(RTFST_PLAINPAR2);
    }
    if (s.On(DocFlag::GeneralContents)) {
        DocHeading(doc, RTFST_HEADING2, IDS_SCR_CONTENTS);
        doc.out.Style(RTFST_PLAIN);
        // The field is written without a result: its entries depend on the finished pages, so the
        // word processor has to fill it in. It goes out unescaped because it consists of RTF
        // codes.
        doc.out.Text("{\\field\\fldedit{\\*\\fldinst  TOC  \\* MERGEFORMAT }}");
        doc.out.Style(RTFST_PLAINPAR2);
    }
    if (s.On(DocFlag::GeneralLists)) {
        DocHeading(doc, RTFST_HEADING2, IDS_SCR_FIGURES);
        doc.out.Style(RTFST_PLAIN);
        // Collects the captions by the sequence name FigNum, and the field below by TabNum.
        // DocCaption writes the same names, so they have to change together.
        doc.out.Text("{\\field\\fldedit{\\*\\fldinst  {\\lang1033  TOC \\\\c \"FigNum\" }}}");
        doc.out.Style(RTFST_PLAINPAR2);
        DocHeading(doc, RTFST_HEADING2, IDS_SCR_TABLES);
        doc.out.Style(RTFST_PLAIN);
        doc.out.Text("{\\field\\fldedit{\\*\\fldinst  {\\lang1033  TOC \\\\c \"TabNum\" }}}");
        doc.out.Style(RTFST_PLAINPAR2);
    }
    if (s.On(DocFlag::GeneralAbbreviations))
        WriteAbbreviations(doc);
}

void DocWriteProject(DocGeneration& doc) {
    const DocSettings& s = doc.settings;
    const ModelSize size = PrjCountModel(doc.project);
    const int inputs = ItfcGetCount(doc.project, ITFC_KIND_INPUT);
    const int outputs = ItfcGetCount(doc.project, ITFC_KIND_OUTPUT);
    doc.env.Status(IDS_DOC_STATUS_PROJECT);
    DocHeading(doc, RTFST_HEADING2, IDS_SCR_PROJECT);
    // The option alone is not enough: an empty comment must leave neither text nor blank
    // paragraphs.
    const bool comment = s.On(DocFlag::ProjectComment) && !doc.project.info.comment.empty();
    if (comment) {
        doc.out.Style(RTFST_TEXT);
        DocWriteLines(doc, doc.project.info.comment);
        doc.out.Paragraph(2);
    }
    if (s.On(DocFlag::ProjectStatistics)) {
        doc.out.Row(RTFTAB_STATISTICS, RTFTF_THININNER);
        doc.out.Style(RTFST_TABTEXT);
        RowRes(doc, IDS_SCR_STAT_INPUTS, Format("%d", inputs));
        RowRes(doc, IDS_SCR_STAT_OUTPUTS, Format("%d", outputs));
        // Variables that are neither inputs nor outputs count as intermediate: 10 variables with 4
        // inputs and 2 outputs leave 4.
        RowRes(doc, IDS_SCR_STAT_INTERMEDIATES, Format("%d", size.variables - inputs - outputs));
        RowRes(doc, IDS_SCR_STAT_RULEBLOCKS, Format("%d", size.ruleBlocks));
        RowRes(doc, IDS_SCR_STAT_RULES, Format("%d", size.rules));
        RowRes(doc, IDS_SCR_STAT_TERMS, Format("%d", size.terms));
        DocCaption(doc, CaptionKind::Table, IDS_SCR_TAB_STATISTICS);
    } else if (comment) {
        // Without the statistics there is no caption to end the section, so a further paragraph
        // sets the comment off from what follows.
        doc.out.Paragraph(1);
    }
}

// Returns false only when the figure was asked for and could not be written. The section itself is
// still completed, with a line of text in place of the picture and its caption, but
// DocWriteSections writes nothing after it.
bool DocWriteStructure(DocGeneration& doc) {
    doc.env.Status(IDS_DOC_STATUS_STRUCTURE);
    DocHeading(doc, RTFST_HEADING2, IDS_SCR_STRUCTURE);
    GeneralText(doc, DocFlag::StructureText, "SYSTEM.RTF");
    if (!doc.settings.On(DocFlag::StructureFigure))
        return true;
    GeneralText(doc, DocFlag::StructureText, "SYS_TAB.RTF");
    const bool linked = doc.settings.On(DocFlag::PictureFiles);
    // Either source can fail in its own way: PictureFile gives no value, TemporaryPicture an empty
    // string. The tests below cover both.
    const std::optional<std::string> path = linked ? doc.env.PictureFile(0) : doc.env.TemporaryPicture();
    bool written = false;
    if (path && !path->empty() && doc.env.CaptureWorksheet(*path)) {
        doc.out.Style(RTFST_FIGURE);
        doc.out.Paragraph(1);
        written = doc.out.Picture(*path, linked);
    }
    if (!written)
        DocTextRes(doc, IDS_SCR_NO_PICTURE);
    // The temporary file is removed even when the capture or the embedding has failed.
    if (!linked && path && !path->empty())
        doc.env.Delete(*path);
    DocCaption(doc, CaptionKind::Figure, IDS_SCR_FIG_STRUCTURE);
    return written;
}

// Writes the tables about all variables first and then a subsection for each one. Returns false
// only when WriteVariableFigure had no file for a linked picture; the remaining variables are then
// not written.
bool DocWriteVariables(DocGeneration& doc) {
    const DocSettings& s = doc.settings;
    doc.env.Status(IDS_DOC_STATUS_VARIABLES);
    DocHeading(doc, RTFST_HEADING2, IDS_SCR_VARIABLES);
    GeneralText(doc, DocFlag::VariablesText, "LV.RTF");
    if (s.On(DocFlag::VariablesList)) {
        WriteVariableList(doc);
        GeneralText(doc, DocFlag::VariablesText, "LV_BASE.RTF");
        DocWriteBaseTable(doc);
        GeneralText(doc, DocFlag::VariablesText, "LV_BASE2.RTF");
    }
    if (s.On(DocFlag::VariablesInterfaces)) {
        GeneralText(doc, DocFlag::VariablesText, "LV_ITFC.RTF");
        DocWriteInterfaceTable(doc);
    }
    if (!s.On(DocFlag::VariablesEach))
        return true;
    // The loop runs over a copy of the list of pointers, so a change to the project's own list
    // while an editor is opened for its picture would not disturb it. The variables themselves are
    // not copied.
    for (const LingVar* variable : std::vector(doc.project.variables().begin(), doc.project.variables().end())) {
        const bool shown = HasFunctionsToShow(*variable);
        const bool comment = s.On(DocFlag::VariablesComment) && !variable->comment.empty();
        // With comments switched on, a variable that has neither a comment nor functions to show
        // is left out. With comments switched off, such a variable still gets its heading.
        if (!shown && s.On(DocFlag::VariablesComment) && !comment)
            continue;
        doc.env.ShowVariable(variable->name);
        const unsigned heading = variable->kind == ITFC_KIND_INPUT    ? IDS_SCR_INPUT
                                 : variable->kind == ITFC_KIND_OUTPUT ? IDS_SCR_OUTPUT
                                                                      : IDS_SCR_INTERMEDIATE;
        DocHeading(doc, RTFST_HEADING3, heading, variable->name);
        if (comment) {
            doc.out.Style(RTFST_TEXT);
            DocWriteLines(doc, variable->comment);
            doc.out.Paragraph(2);
        }
        // Figure and points both show membership functions, so the subsection ends here for a
        // variable without its own.
        if (!shown)
            continue;
        if (s.On(DocFlag::VariablesFigure) && !WriteVariableFigure(doc, *variable))
            return false;
        if (s.On(DocFlag::VariablesPoints))
            DocWriteDefPoints(doc, *variable);
    }
    return true;
}

// Writes a term in rows of three points. The first row carries name and shape, and further rows
// begin with two empty cells in their place: five points make one row with three points and one
// with two points and an empty cell.
void DocWriteDefPoints(DocGeneration& doc, const LingVar& variable) {
    doc.out.Row(RTFTAB_TERMHEAD, kTopAndBottom);
    doc.out.Style(RTFST_TABTEXTTITLE);
    HeaderCells(doc, {IDS_SCR_COL_TERM, IDS_SCR_COL_SHAPE, IDS_SCR_COL_POINTS});
    const int terms = LvGetOrdinaryTermCount(variable);
    for (int k = 0; k < terms; ++k) {
        // Relies on the ordinary terms standing first in the list, as only their count is known
        // here.
        const Term& term = *variable.terms[k];
        const int points = static_cast<int>(term.points.size());
        uint32_t flags = 0;
        // A term that needs more than one row must stay open at the bottom, whatever its place in
        // the table, so this test comes first. Flags that stay 0 keep the definition that was set
        // last.
        if (points > kPointsPerRow)
            flags = kOpenRow;
        else if (k == 0)
            flags = RTFTF_THININNER;
        else if (k == terms - 1)
            flags = RTFTF_BOTTOM;
        if (flags) {
            doc.out.Row(RTFTAB_TERMS, flags);
            doc.out.Style(RTFST_TABTEXT);
        }
        doc.out.Cell(RTFCELL_FIRST, RtfEscape(term.name));
        doc.out.Cell(RTFCELL_NEXT, ShapeText(doc, term));
        for (int at = 0; at < points; ++at) {
            const TermPoint& point = term.points[at];
            // Points are held on the scale from minDef to maxDef and shown on the variable's own:
            // with 0 to 200 for a range from -10 to 10, an x of 50 is shown as -5.
            const double x = UtInterpolate(variable.minDef, variable.maxDef, variable.min, variable.max, point.x);
            // Degrees are held as membership codes, as the project file holds them.
            const double y = UtInterpolate(variable.minFuzzy, variable.maxFuzzy, 0, 1, point.y);
            const bool endsRow = at % kPointsPerRow == kPointsPerRow - 1;
            doc.out.Cell(endsRow ? RTFCELL_LAST : RTFCELL_NEXT, Format("(%lg, %lg)", x, y));
            const int left = points - at - 1;
            if (endsRow && left > 0) {
                // Defines the row that continues the term, which has no line above it. For a last
                // term with seven points, 4 are left after the third, which gives an open row, and
                // 1 is left after the sixth, which gives the bottom line. A term further up ends
                // its last row without asking for a bottom line.
                const uint32_t next = k == terms - 1 && left <= kPointsPerRow ? RTFTF_NOTOP | RTFTF_BOTTOM
                                      : left > kPointsPerRow                  ? kOpenRow
                                                                              : RTFTF_NOTOP;
                doc.out.Row(RTFTAB_TERMS, next);
                doc.out.Cell(RTFCELL_FIRST, "");
                doc.out.Cell(RTFCELL_NEXT, "");
            }
        }
        // The number of points in the term's last row, from 1 to 3. Five points give (5 - 1) % 3 +
        // 1 = 2, so one empty cell completes the row; six give 3 and need none. A term without
        // points gets three empty cells, since a row has to end with its last cell.
        const int filled = points == 0 ? 0 : (points - 1) % kPointsPerRow + 1;
        for (int at = filled; at < kPointsPerRow && (points == 0 || filled < kPointsPerRow); ++at)
            doc.out.Cell(at == kPointsPerRow - 1 ? RTFCELL_LAST : RTFCELL_NEXT, "");
    }
    DocCaption(doc, CaptionKind::Table, IDS_SCR_TAB_POINTS, variable.name);
}

void DocWriteRuleBlocks(DocGeneration& doc) {
    const DocSettings& s = doc.settings;
    doc.env.Status(IDS_DOC_STATUS_RULEBLOCKS);
    DocHeading(doc, RTFST_HEADING2, IDS_SCR_RULEBLOCKS);
    GeneralText(doc, DocFlag::RuleBlocksText, "RB.RTF");
    if (!s.On(DocFlag::RuleBlocksEach))
        return;
    // Comment, parameters and rules are separate options, and they count only when blocks are
    // described one by one.
    for (const RuleBlock* block : doc.project.ruleBlocks()) {
        DocHeading(doc, RTFST_HEADING3, IDS_SCR_RULEBLOCK, block->name);
        if (s.On(DocFlag::RuleBlocksComment) && !block->comment.empty()) {
            doc.out.Style(RTFST_TEXT);
            DocWriteLines(doc, block->comment);
            doc.out.Paragraph(2);
        }
        if (s.On(DocFlag::RuleBlocksParameters)) {
            SmallTitle(doc, IDS_SCR_PARAMETERS);
            doc.out.Style(RTFST_TEXT);
            doc.out.Row(RTFTAB_RBINFO, RTFTF_NOBORDERS);
            RowRes(doc, IDS_SCR_RB_OPERATOR, AggregationName(block->aggregation.op));
            RowRes(doc, IDS_SCR_RB_PARAMETER, Format("%.2lf", block->aggregation.par));
            // Any result aggregation but BSUM is shown as MAX.
            RowRes(doc, IDS_SCR_RB_RESULT, block->resultAggr == RESULT_AGGR_BSUM ? "BSUM" : "MAX");
            RowRes(doc, IDS_SCR_RB_INPUTS, Format("%d", static_cast<int>(block->inputs.size())));
            RowRes(doc, IDS_SCR_RB_OUTPUTS, Format("%d", static_cast<int>(block->outputs.size())));
            RowRes(doc, IDS_SCR_RB_RULES, Format("%u", static_cast<unsigned>(block->rules.size())));
            doc.out.Style(RTFST_PLAINPAR2);
        }
        // A block without rules gets no table, and so uses up no table number.
        if (s.On(DocFlag::RuleBlocksRules) && !block->rules.empty())
            WriteRuleTable(doc, *block);
    }
}

void DocWriteSettings(DocGeneration& doc) {
    using enum OptionSummary;
    const DocSettings& s = doc.settings;
    doc.env.Status(IDS_DOC_STATUS_SETTINGS);
    DocHeading(doc, RTFST_HEADING2, IDS_SCR_SETTINGS);
    if (s.On(DocFlag::SettingsOptions)) {
        if (s.On(DocFlag::GeneralAuthor))
            doc.out.Paragraph(1);
        // RowOf and SummaryRows take RTF, so the labels are escaped here.
        const auto label = [&](unsigned id) { return RtfEscape(doc.env.String(id)); };
        SmallTitle(doc, IDS_SCR_SET_TARGET);
        doc.out.Row(RTFTAB_SETTINGS, RTFTF_NOBORDERS);
        doc.out.Style(RTFST_TEXT);
        RowOf(doc, label(IDS_SCR_SET_WIDTH), label(DataWidthText(doc.project.options.baseType)));
        SummaryRows(doc, label(IDS_SCR_SET_FAST), {FastCmbf, FastCoa});
        doc.out.Style(RTFST_PLAINPAR);

        SmallTitle(doc, IDS_SCR_SET_CODE);
        doc.out.Row(RTFTAB_SETTINGS, RTFTF_NOBORDERS);
        doc.out.Style(RTFST_TEXT);
        // SummaryRows writes its label even when no item applies. This test keeps that empty row
        // out when no code option is set at all.
        if (doc.env.Summary(AnyCodeOption))
            SummaryRows(doc, label(IDS_SCR_SET_SWITCHES), {PublicIo, OnlineCode, FileCode, Comments});
        // The same text that appears above as a value serves here as the label of the options that
        // go with it. Without online code these rows are left out.
        if (const auto online = doc.env.Summary(OnlineCode))
            SummaryRows(doc, RtfEscape(*online), {QvlBuffer, Password, TraceBuffer});
        if (const auto type = doc.env.Summary(CType))
            RowOf(doc, label(IDS_SCR_SET_CTYPE), RtfEscape(*type));
        doc.out.Style(RTFST_PLAINPAR);

        SmallTitle(doc, IDS_SCR_SET_ONLINE);
        doc.out.Row(RTFTAB_SETTINGS, RTFTF_NOBORDERS);
        doc.out.Style(RTFST_TEXT);
        doc.out.Alignment(RTFBLK_LEFT);
        // Unlike the rows above, these three are always written; an item without a text leaves its
        // cell empty.
        RowOf(doc, label(IDS_SCR_SET_CHANNEL), RtfEscape(doc.env.Summary(Channel).value_or("")));
        RowOf(doc, label(IDS_SCR_SET_REFRESH), RtfEscape(doc.env.Summary(RefreshTime).value_or("")));
        RowOf(doc, label(IDS_SCR_SET_TIMEOUT), RtfEscape(doc.env.Summary(Timeout).value_or("")));
        doc.out.Style(RTFST_PLAINPAR);
    }
    doc.out.Paragraph(2);
}

// Returns false as soon as the structure or the variables report a failure; later sections are
// then not written. The other sections report nothing and cannot stop the run.
bool DocWriteSections(DocGeneration& doc) {
    const DocSettings& s = doc.settings;
    const ModelSize size = PrjCountModel(doc.project);
    if (s.On(DocFlag::General))
        DocWriteGeneral(doc);
    // Written whatever the options are, because the sections that follow are second-level headings
    // under this title.
    doc.out.Style(RTFST_HEADING1);
    doc.out.Title(RtfEscape(doc.project.info.title));
    if (s.On(DocFlag::Project))
        DocWriteProject(doc);
    // A project whose variables are all intermediate and which has no rule block gets no structure
    // section.
    const bool structure = size.ruleBlocks > 0 || ItfcGetCount(doc.project, ITFC_KIND_INPUT) > 0 ||
                           ItfcGetCount(doc.project, ITFC_KIND_OUTPUT) > 0;
    // The writer stands last in the condition, so it runs only when the option is on and there is
    // something to show, and only its own failure ends the document.
    if (s.On(DocFlag::Structure) && structure && !DocWriteStructure(doc))
        return false;
    if (s.On(DocFlag::Variables) && size.variables > 0 && !DocWriteVariables(doc))
        return false;
    if (s.On(DocFlag::RuleBlocks) && size.ruleBlocks > 0)
        DocWriteRuleBlocks(doc);
    if (s.On(DocFlag::Settings))
        DocWriteSettings(doc);
    return true;
}

}  // namespace qv
