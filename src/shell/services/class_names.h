// The window classes that start-up registers and other folders create. Other programs find our windows by these names.
#pragma once

namespace qv {

constexpr char kFrameClass[] = "Quorvel";
constexpr char kCommentClass[] = "Quorvel_comment";
constexpr char kProjectEditorClass[] = "Quorvel_projekt";
constexpr char kWorksheetClass[] = "Quorvel_worksheet";
constexpr char kInterfaceClass[] = "Quorvel_interface";
constexpr char kRuleBlockSymbolClass[] = "Quorvel_showrule";
constexpr char kOperatorBoxClass[] = "Quorvel_opbox";
constexpr char kRemarkClass[] = "Quorvel_remark";
constexpr char kVariableEditorClass[] = "Quorvel_editlv";
constexpr char kMembershipPlotClass[] = "Quorvel_editlvmbf";
constexpr char kValueCursorClass[] = "Quorvel_editlvcur";
constexpr char kDefPointClass[] = "Quorvel_defpoint";
constexpr char kWizardPreviewClass[] = "LVWizard";
constexpr char kSpreadsheetClass[] = "Quorvel_spsheet";
constexpr char kSpreadsheetBarClass[] = "Quorvel_spsheetbutton";
constexpr char kSpreadsheetCellsClass[] = "Quorvel_spsheetstatic";
constexpr char kMatrixClass[] = "Quorvel_editrulehwnd";
constexpr char kDebugWindowClass[] = "Quorvel_debug";
constexpr char kPatternGridClass[] = "Quorvel_EditList";
constexpr char kErrorListClass[] = "Quorvel_errscan";
constexpr char kTimePlotClass[] = "Quorvel_timeplot";
constexpr char kTimePlotAreaClass[] = "Quorvel_tplotwin";
constexpr char kTimePlotBandClass[] = "Quorvel_tplotcur";
constexpr char kRuleAnalyzerClass[] = "Quorvel_RuleAnalyzer";

}  // namespace qv
