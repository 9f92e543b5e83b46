// The controls that the rule block's property sheet and its wizard share, under the same ids: the name and the
// variable lists, and the operators with their plot.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/win/dialog.h"
#include "platform/win/number_field.h"
#include "model/records/rule_block.h"

namespace qv {

// "<title>: <name>", or the title alone for an empty name.
void RbDlgSetTitle(HWND window, UINT titleId, const std::string& name);

// Yes closes the block's rule editors. True when none is open.
bool RbDlgAskCloseEditors(RuleBlock& block, HWND owner);

// Adds the variables of the project that a rule block may use, but for those excluded, with their addresses as item
// data.
void LvListFillListBox(HWND listBox, std::span<const LingVar* const> excluded);

class IoControls {
public:
    IoControls(const Dialog& dialog, RuleBlock& block) : dialog_(dialog), block_(block) {}

    // `editable`: the variables may change.
    void Init(bool editable);
    bool OnCommand(int id, int notification);
    void RbDlgUpdateIoButtons() const;

    // The whole field, which may hold a longer name than can be typed when the block came from a file.
    std::string Name() const;
    // Refuses an empty name and one that another block bears.
    bool CheckName() const;
    bool listsChanged() const { return listsChanged_; }
    std::vector<LingVar*> Inputs() const;
    std::vector<LingVar*> Outputs() const;

    // The name and the lists go into the block; rules follow their variables.
    void RbDlgApplyIoLists() const;

private:
    void MoveToBlock(int targetId, bool outputs);
    void MoveBack();

    const Dialog& dialog_;
    RuleBlock& block_;
    bool listsChanged_ = false;
};

class OperatorControls {
public:
    OperatorControls(const Dialog& dialog, const RuleBlock& block) : dialog_(dialog), block_(block) {}

    // Also replaces the placeholder by the plot.
    void Init();
    // The operator radios.
    bool OnCommand(int id);
    bool RbDlgParScroll(HWND bar, int code, int thumb);
    bool RbDlgParEdited(int id);

    Aggregation working() const { return working_; }
    ResultAggregation resultAggregation() const;

private:
    void RbDlgShowOperatorNames() const;
    void ShowPar(double value);
    void RedrawPlot() const;

    const Dialog& dialog_;
    const RuleBlock& block_;
    Aggregation working_;
    NumberField par_;
};

}  // namespace qv
