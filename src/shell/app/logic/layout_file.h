// The text of a window layout file, and what it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzers/logic/views.h"
#include "editors/rules/logic/matrix_layout.h"
#include "shell/services/logic/layout_rect.h"

namespace qv {

struct TreePlace {
    int width = 0;
    bool shown = false;

    bool operator==(const TreePlace&) const = default;
};

struct MainPlaces {
    LayoutRect frame;
    LayoutRect projectEditor;
    int scrollX = 0;
    int scrollY = 0;
    std::optional<TreePlace> tree;  // older files have none

    bool operator==(const MainPlaces&) const = default;
};

struct VariableEditorPlace {
    LayoutRect rect;
    bool termListHidden = false;
    std::string variable;

    bool operator==(const VariableEditorPlace&) const = default;
};

struct RuleEditorPlace {
    LayoutRect rect;
    std::string block;
    std::optional<MatrixLayout> matrix;  // none for a spreadsheet editor

    bool operator==(const RuleEditorPlace&) const = default;
};

struct TimePlotPlace {
    LayoutRect rect;
    TimePlotView view;
    std::vector<std::string> items;  // "variable", "variable.term" or "block.row.column"

    bool operator==(const TimePlotPlace&) const = default;
};

struct AxisNames {
    std::string x;
    std::string y;
    std::string output;

    bool operator==(const AxisNames&) const = default;
};

struct TransferPlotPlace {
    LayoutRect rect;
    bool hidePanes = false;
    double step = 0;
    AxisNames axes;

    bool operator==(const TransferPlotPlace&) const = default;
};

struct Plot3dPlace {
    LayoutRect rect;
    double step = 0;
    AxisNames axes;
    Plot3dView view;
    int scheme = 0;

    bool operator==(const Plot3dPlace&) const = default;
};

struct RuleAnalyzerPlace {
    LayoutRect rect;
    std::string variable;
    RuleAnalyzerView view;

    bool operator==(const RuleAnalyzerPlace&) const = default;
};

// The windows that are there whenever a project is open.
struct EditorLayout {
    std::optional<MainPlaces> main;
    std::vector<VariableEditorPlace> variableEditors;
    std::vector<RuleEditorPlace> ruleEditors;

    bool operator==(const EditorLayout&) const = default;
};

// The windows of a debug run.
struct DebugLayout {
    std::optional<LayoutRect> debugWindow;
    std::optional<LayoutRect> fileMode;
    std::vector<TimePlotPlace> timePlots;
    std::vector<TransferPlotPlace> transferPlots;
    std::vector<Plot3dPlace> plots3d;
    std::vector<RuleAnalyzerPlace> ruleAnalyzers;

    bool operator==(const DebugLayout&) const = default;
};

struct WindowLayout {
    EditorLayout editors;
    DebugLayout debug;

    bool operator==(const WindowLayout&) const = default;
};

// The layout file that goes with a project. There is none when the project's file name has no extension to replace,
// or when the layout would take the place of the project file itself.
std::optional<std::string> LayoutGetFileName(std::string_view projectPath);

std::string LayoutFormat(const WindowLayout& layout);

enum class LayoutVerdict { Read, NoLayout, DamagedBeginning };

struct LayoutParseResult {
    LayoutVerdict verdict = LayoutVerdict::Read;
    WindowLayout layout;
};

// Damage after the first three entries ends the reading silently; an entry with an impossible value is left out.
LayoutParseResult LayoutParse(std::string_view text);

}  // namespace qv
