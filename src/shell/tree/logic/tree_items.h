// What an item of the project tree stands for, which picture it has and what its context menu offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records/project.h"

namespace qv {

// Also the position of the item's context menu in "TVPROJECT".
enum class TreeKind {
    Project,
    InputsFolder,
    OutputsFolder,
    IntermediatesFolder,
    RuleBlocksFolder,
    RemarksFolder,
    Variable,
    RuleBlock,
    BlockInputsFolder,
    BlockOutputsFolder,
    BlockInput,
    BlockOutput,
    Remark,
    Term,
    AnalyzersFolder,
    TimePlotsFolder,
    TransferPlotsFolder,
    Plots3dFolder,
    RuleAnalyzersFolder,
    TimePlot,
    TransferPlot,
    Plot3d,
    RuleAnalyzer,
    Online,  // the online root, this PC with its project, and the channel
    // The targets on the channel; the context menus follow this order.
    ProjectTarget,  // carries the PC's project
    OtherTarget,
    SubTarget,  // one of several targets of one name
};

// An item names its own record and those of the items above it.
struct TreeItemData {
    TreeKind kind = TreeKind::Project;
    LingVar* variable = nullptr;  // null under a rule block while a new entry is being named
    Term* term = nullptr;
    RuleBlock* block = nullptr;
    Remark* remark = nullptr;

    // The online nodes: the target as TSOnline counts them, whether it carries the PC's project, and the picture.
    int target = -1;
    bool carriesProject = false;
    int image = -1;

    bool isOnline() const { return kind >= TreeKind::Online; }
    bool isBlockVariable() const { return kind == TreeKind::BlockInput || kind == TreeKind::BlockOutput; }
    // The analyzers with their folders, and the online nodes.
    bool isOfDebugRun() const { return kind >= TreeKind::AnalyzersFolder; }
    // For the sub-folders of a rule block and the items in them.
    RbSide side() const;

    bool operator==(const TreeItemData&) const = default;
};

// Positions in the tree's image list. The gaps are the pictures of the online nodes, and spares.
enum class TreeImage {
    None = -1,
    RuleAnalyzer = 0,
    SubTargetInUse = 1,
    SubTarget = 2,
    TargetMonitored = 3,  // in use in mode 5
    TargetEdited = 4,     // in use in mode 6
    Computer = 5,
    Channel = 6,
    Disconnected = 7,
    Target = 8,
    Connected = 9,
    NegativeTerm = 10,
    BlockOutput = 11,
    BlockInput = 12,
    Lut = 13,
    HyperCom = 14,
    Com = 17,
    Mom = 18,
    Coa = 19,
    Display = 20,
    Force = 21,
    Fuzzy = 22,
    Cmbf = 23,
    Term = 24,
    Intermediates = 25,
    Outputs = 26,
    Inputs = 27,
    RuleBlock = 29,
    Project = 30,
    Plot3d = 31,
    TransferPlot = 32,
    TimePlot = 33,
    Analyzers = 35,
    Remark = 36,
};
constexpr int kTreeImageCount = 37;

TreeImage TreeImageOf(const TreeItemData& item);

TreeKind TreeFolderOfLv(const LingVar& variable);

bool TreeCanEditLabel(const TreeItemData& item);

// The commands of the item's context menu that are greyed.
std::vector<int> TreeGreyedCommands(const Project& project, const TreeItemData& item, bool debugging);

// The text with which another program links to the value of a variable or a term: "=QVWIN|PLANT!Temp.low".
std::string TreeDdeLinkText(std::string_view projectName, const LingVar& variable, const Term* term);

}  // namespace qv
