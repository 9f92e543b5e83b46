// The large system's spreadsheet editor, 3D plot and documentation, each against the same work with a quarter of its
// rules: four times the rules should take about four times as long, or less.
//
// Without windows: the editor is its rows, its columns and the texts of its first screen; the plot is the kernel's
// grid of passes; the documentation is every section but the two pictures, written as RTF into memory.
#include <algorithm>
#include <memory>

#include "analyzers/logic/plot3d_geometry.h"
#include "docgen/logic/doc_sections.h"
#include "docwriter/logic/rtf_writer.h"
#include "editors/rules/logic/sheet_geometry.h"
#include "engine/kernel/plots.h"
#include "measure.h"
#include "systems.h"

namespace qv::bench {
namespace {

// A maximised editor on a large screen, in the shell font.
constexpr int kScreenRows = 40;
constexpr int kScreenWidth = 1200;
constexpr int kCharWidth = 7;
constexpr int kCharHeight = 16;
constexpr double kFinestStep = 1.0;     // percent of each axis
constexpr Code kBetweenTwoTerms = 583;  // between the peaks at 500 and 667, so that two terms of a held input fire

// The large system, or every fourth of its rules, so that the rules that are left still cover every input.
std::shared_ptr<System> LargeSystem(bool quarter) {
    auto system = std::make_shared<System>(kLarge);
    std::vector<Rule>& rules = system->project.ruleBlocks().front()->rules;
    if (quarter) {
        std::vector<Rule> kept;
        for (size_t rule = 0; rule < rules.size(); rule += 4)
            kept.push_back(rules[rule]);
        rules = kept;
        system->Load();
    }
    return system;
}

class NoDebugSession final : public RuleEditSession {
public:
    bool Debugging() const override { return false; }
    bool OnlineEdit() const override { return false; }
    bool TargetConnected() const override { return false; }
    bool Allows(DbgOperation, bool) const override { return true; }
    bool RuleStatistics() const override { return false; }
    int RuleLimit() const override { return 65535; }
    bool RowPlotted(const RuleBlock&, int, bool) const override { return false; }
    bool RulesPlotted(const RuleBlock&, std::span<const int>, bool) const override { return false; }
};

Measurement TimeToOpenSheet(bool quarter) {
    const std::shared_ptr<System> system = LargeSystem(quarter);
    return TimeOf([system] {
        RuleBlock& block = *system->project.ruleBlocks().front();
        const NoDebugSession session;
        SheetModel sheet(block, session);
        sheet.Build();
        SheetGeometry geometry =
            SheetGeometry::Measure(kCharWidth, kCharHeight, sheet.inputs(), sheet.outputs(), false);
        geometry.Fit(kScreenWidth);
        size_t characters = 0;
        for (int row = 0; row < std::min(sheet.rowCount(), kScreenRows); ++row) {
            const SheetRow& cells = sheet.rows[row];
            characters += Format("%d", row + 1).size();
            for (int input = 0; input < sheet.inputs(); ++input)
                characters += SpsheetTermName(*block.inputs[input], cells.ifPart[input]).size();
            for (int output = 0; output < sheet.outputs(); ++output) {
                characters += SpsheetTermName(*block.outputs[output], cells.then[output]).size();
                if (cells.dos[output] >= 0.0f)
                    characters += Format("%.2f", cells.dos[output]).size();
            }
        }
        if (sheet.rowCount() < std::ssize(block.rules) || characters == 0)
            throw std::runtime_error("the spreadsheet lost rows");
    });
}

// As the analyzer asks for it: a row of points at a time, the other inputs where they stand.
Measurement TimeToPlot(bool quarter) {
    const std::shared_ptr<System> system = LargeSystem(quarter);
    Kernel& kernel = system->engine.kernel;
    for (int input = 2; input < kLarge.inputs; ++input)
        kernel.SetCrispCode(input, kBetweenTwoTerms);
    return TimeOf([system, &kernel] {
        const auto inputs = system->project.inputs();
        const int n = Plot3dCellsPerAxis(kFinestStep);
        std::vector<uint8_t> colours(static_cast<size_t>(n * n)), valid(static_cast<size_t>((n + 1) * (n + 1)));
        std::vector<uint16_t> values(valid.size());
        Plots plots(kernel);
        if (!plots.TSConfig3DPlot(inputs[0]->id, inputs[1]->id, system->project.outputs().front()->id, n,
                                  kPlot3dColours, 1, false))
            throw std::runtime_error("the plot was refused");
        for (int line = 0; line <= n; ++line)
            plots.TSCompute3DPlot(&colours[std::min(line, n - 1) * n], &valid[line * (n + 1)], &values[line * (n + 1)]);
        if (std::ranges::count(valid, 1) == 0)
            throw std::runtime_error("the plot found no value");
    });
}

class RtfDocument final : public DocOutput {
public:
    RtfDocument() { writer.Begin(sink); }
    void Title(const std::string& text) override { writer.Title(text.c_str()); }
    void Text(const std::string& text) override { writer.Text(text.c_str()); }
    void Alignment(int code) override { writer.Alignment(code); }
    void Paragraph(int count) override { writer.Paragraph(count); }
    void Row(int layout, uint32_t flags) override { writer.Row(layout, flags, 0, 0); }
    void RuleRow(int layout, uint32_t flags, int inputs, int outputs) override {
        writer.Row(layout, flags, inputs, outputs);
    }
    void Cell(int kind, const std::string& text) override { writer.Cell(kind, text.c_str()); }
    void Style(int code) override { writer.Style(code); }
    bool Picture(const std::string&, bool) override { return false; }
    bool Insert(const std::string&) override { return true; }

    StringSink sink;
    RtfWriter writer;
};

class NoWindows final : public DocEnvironment {
public:
    std::string String(unsigned id) override { return "text " + std::to_string(id); }
    void Status(unsigned) override {}
    void ShowVariable(const std::string&) override {}
    std::string SectionFile(const std::string& name) override { return name; }
    std::string ShellName() override { return "C"; }
    bool AddonLoaded() override { return true; }
    std::string Today() override { return "29.12.2026"; }
    std::string Created() override { return "01.12.2026"; }
    std::optional<std::string> Summary(OptionSummary) override { return std::nullopt; }
    std::optional<std::string> PictureFile(int) override { return std::nullopt; }
    std::string TemporaryPicture() override { return {}; }
    void Delete(const std::string&) override {}
    bool CaptureWorksheet(const std::string&) override { return false; }
    std::unique_ptr<DocPicture> CaptureEditor(const LingVar&) override { return nullptr; }
};

Measurement TimeToDocument(bool quarter) {
    const std::shared_ptr<System> system = LargeSystem(quarter);
    return TimeOf([system] {
        RtfDocument document;
        NoWindows environment;
        DocSettings settings;
        DocSetDefaults(settings);
        settings.Set(DocFlag::StructureFigure, false);
        settings.Set(DocFlag::VariablesFigure, false);
        DocGeneration generation{document, environment, settings, system->project};
        if (!DocWriteSections(generation) || !document.writer.End() || document.sink.text.empty())
            throw std::runtime_error("the documentation was not written");
    });
}

}  // namespace

std::vector<Figure> MeasureRuleScaling() {
    return {
        Compare("spreadsheet editor of 2,401 rules against 601, opened", 5, TimeToOpenSheet(false),
                TimeToOpenSheet(true)),
        Compare("3D plot at step 1 of 2,401 rules against 601", 5, TimeToPlot(false), TimeToPlot(true)),
        Compare("documentation of 2,401 rules against 601, written", 5, TimeToDocument(false), TimeToDocument(true))};
}

}  // namespace qv::bench
