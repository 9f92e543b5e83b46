#include "shell/app/logic/layout_file.h"

#include "base/text.h"

namespace qv {
namespace {

constexpr char kLineEnd[] = "\r\n";

std::string Begin(const char* keyword, const LayoutRect& rect) {
    return Format("%s%6d%6d%6d%6d", keyword, rect.x, rect.y, rect.width, rect.height);
}

std::string Names(const AxisNames& axes) {
    return axes.x + "  " + axes.y + "  " + axes.output;
}

std::string Line(const MainPlaces& main) {
    const TreePlace tree = main.tree.value_or(TreePlace{});
    return Begin("QV      ", main.frame) + kLineEnd + Begin("PROJECT ", main.projectEditor) +
           Format("%10d%10d", main.scrollX, main.scrollY) + kLineEnd + Format("TV      %6d%6d", tree.width, tree.shown);
}

std::string Line(const VariableEditorPlace& editor) {
    return Begin("LVEDIT  ", editor.rect) + Format("%3d  %s", editor.termListHidden, editor.variable.c_str());
}

std::string Line(const RuleEditorPlace& editor) {
    std::string line = Begin("RB      ", editor.rect) + (editor.matrix ? "  MA  " : "  SS  ") + editor.block;
    if (const auto& matrix = editor.matrix) {
        line += Format("%4d%4d%4d", matrix->colourMode, matrix->firstAxis, matrix->secondAxis);
        for (const int selection : matrix->selections)
            line += Format("%4d", selection);
    }
    return line;
}

std::string Line(const TimePlotPlace& plot) {
    std::string lines = Begin("TIMEPLOT", plot.rect) +
                        Format("  %d  %d  1  %d", plot.view.xStep, plot.view.listHidden, plot.view.bandHeight) +
                        kLineEnd + Format("           %3d  ", static_cast<int>(plot.items.size()));
    for (const std::string& item : plot.items)
        lines += item + "  ";
    return lines;
}

// The step stands twice: the format has room for one per axis.
std::string Line(const TransferPlotPlace& plot) {
    return Begin("TRPLOT  ", plot.rect) + Format("  %2d %.2f  %.2f  ", plot.hidePanes, plot.step, plot.step) +
           Names(plot.axes);
}

std::string Line(const Plot3dPlace& plot) {
    const Plot3dView& view = plot.view;
    return Begin("3DPLOT  ", plot.rect) + Format("  %.2f  ", plot.step) + Names(plot.axes) +
           Format("  %d  %d  %d  %d  %.0f  %.0f  %d", view.showSelectors, view.showCursor, plot.scheme, view.quadrant,
                  view.tilt, view.azimuth, view.invertOutput);
}

std::string Line(const RuleAnalyzerPlace& analyzer) {
    const auto& widths = analyzer.view.columnWidths;
    return Begin("RA  ", analyzer.rect) + Format("  %s  %d  ", analyzer.variable.c_str(), analyzer.view.mode) +
           Format("%d  %d  %d  %d  %d %d", widths[0], widths[1], widths[2], widths[3], widths[4], widths[5]);
}

template <class Place>
std::string Lines(const std::vector<Place>& places) {
    std::string text;
    for (const Place& place : places)
        text += Line(place) + kLineEnd;
    return text;
}

std::string OptionalLine(const char* keyword, const std::optional<LayoutRect>& rect) {
    return rect ? Begin(keyword, *rect) + kLineEnd : std::string();
}

}  // namespace

std::optional<std::string> LayoutGetFileName(std::string_view projectPath) {
    const std::size_t dot = projectPath.find_last_of(".\\/:");
    if (dot == std::string_view::npos || projectPath[dot] != '.' || EqualsNoCase(projectPath.substr(dot), ".CFG"))
        return std::nullopt;
    return std::string(projectPath.substr(0, dot)) + ".CFG";
}

std::string LayoutFormat(const WindowLayout& layout) {
    const auto& [editors, debug] = layout;
    return std::string("[WINDOWPOSITION]") + kLineEnd + Line(editors.main.value_or(MainPlaces{})) + kLineEnd +
           Lines(editors.variableEditors) + Lines(editors.ruleEditors) + OptionalLine("DBG     ", debug.debugWindow) +
           OptionalLine("FILEMODE", debug.fileMode) + Lines(debug.timePlots) + Lines(debug.transferPlots) +
           Lines(debug.plots3d) + Lines(debug.ruleAnalyzers);
}

}  // namespace qv
