/*
 * Answers questions about a single tree item: its image, whether its label can be edited, which
 * commands are greyed and what its DDE link says. The answers come from the arguments alone, and
 * neither the tree nor the model is changed. The kind decides which pointers of the item are
 * followed, so those have to be set: a term, for example, needs both its term and its variable to
 * get its greyed commands.
 */
#include "shell/tree/logic/tree_items.h"

#include "model/records/interface.h"
#include "resources/ids/commands.h"

namespace qv {
namespace {

// Methods that differ only in their variant share an image, such as ITFC_OUT_MOM and
// ITFC_OUT_MOMBSUM. A method without a case gets no image.
TreeImage TreeLvImage(const LingVar& variable) {
    switch (ItfcGetMethod(variable)) {
    case ITFC_METHOD_NONE:
    case ITFC_IN_FUZZY:
    case ITFC_OUT_NO: return TreeImage::Fuzzy;
    case ITFC_IN_DISPLAY: return TreeImage::Display;
    case ITFC_IN_LUT: return TreeImage::Lut;
    case ITFC_IN_CMBF:
    case ITFC_IN_FCMBF: return TreeImage::Cmbf;
    case ITFC_OUT_FORCE: return TreeImage::Force;
    case ITFC_OUT_COA:
    case ITFC_OUT_COABSUM:
    case ITFC_OUT_FCOA:
    case ITFC_OUT_FCOABSUM: return TreeImage::Coa;
    case ITFC_OUT_COM: return TreeImage::Com;
    case ITFC_OUT_HYPERCOM: return TreeImage::HyperCom;
    case ITFC_OUT_MOM:
    case ITFC_OUT_MOMBSUM: return TreeImage::Mom;
    default: return TreeImage::None;
    }
}

// Gathers the commands of every condition that holds. Nothing is removed or merged, so a command
// can be in the list twice.
class GreyList {
public:
    void When(bool condition, std::initializer_list<int> greyed) {
        if (condition)
            commands.insert(commands.end(), greyed);
    }

    std::vector<int> commands;
};

}  // namespace

// Any kind that is not on the input side counts as Outputs, so the answer means something only for
// a block's entries and their folders.
RbSide TreeItemData::side() const {
    return kind == TreeKind::BlockInputsFolder || kind == TreeKind::BlockInput ? RbSide::Inputs : RbSide::Outputs;
}

TreeImage TreeImageOf(const TreeItemData& item) {
    switch (item.kind) {
    case TreeKind::Project: return TreeImage::Project;
    case TreeKind::InputsFolder: return TreeImage::Inputs;
    case TreeKind::OutputsFolder: return TreeImage::Outputs;
    case TreeKind::IntermediatesFolder: return TreeImage::Intermediates;
    case TreeKind::Variable: return TreeLvImage(*item.variable);
    case TreeKind::Term: return TermIsNegative(*item.term) ? TreeImage::NegativeTerm : TreeImage::Term;
    case TreeKind::RuleBlocksFolder:
    case TreeKind::RuleBlock: return TreeImage::RuleBlock;
    case TreeKind::BlockInputsFolder:
    case TreeKind::BlockInput: return TreeImage::BlockInput;
    case TreeKind::BlockOutputsFolder:
    case TreeKind::BlockOutput: return TreeImage::BlockOutput;
    case TreeKind::RemarksFolder:
    case TreeKind::Remark: return TreeImage::Remark;
    case TreeKind::AnalyzersFolder: return TreeImage::Analyzers;
    case TreeKind::TimePlotsFolder:
    case TreeKind::TimePlot: return TreeImage::TimePlot;
    case TreeKind::TransferPlotsFolder:
    case TreeKind::TransferPlot: return TreeImage::TransferPlot;
    case TreeKind::Plots3dFolder:
    case TreeKind::Plot3d: return TreeImage::Plot3d;
    case TreeKind::RuleAnalyzersFolder:
    case TreeKind::RuleAnalyzer: return TreeImage::RuleAnalyzer;
    // A negative image shows as Disconnected, while 0 and above is taken as a TreeImage.
    case TreeKind::Online: return item.image >= 0 ? static_cast<TreeImage>(item.image) : TreeImage::Disconnected;
    case TreeKind::ProjectTarget:
    case TreeKind::OtherTarget:
    // Targets bring their image along, so it has to be a TreeImage value already.
    case TreeKind::SubTarget: return static_cast<TreeImage>(item.image);
    }
    // The switch has no default, which lets a compiler warn about a kind that is left out. Only a
    // kind without a case gets here.
    return TreeImage::None;
}

// Whatever is neither input nor output counts as an intermediate.
TreeKind TreeFolderOfLv(const LingVar& variable) {
    return variable.kind == ITFC_KIND_INPUT    ? TreeKind::InputsFolder
           : variable.kind == ITFC_KIND_OUTPUT ? TreeKind::OutputsFolder
                                               : TreeKind::IntermediatesFolder;
}

bool TreeCanEditLabel(const TreeItemData& item) {
    switch (item.kind) {
    case TreeKind::Project:
    case TreeKind::Variable:
    case TreeKind::RuleBlock:
    // Block entries can be edited although TreeRename refuses them: the text typed there names a
    // variable to look up, which is the work of TreeFindBlockVariable.
    case TreeKind::BlockInput:
    case TreeKind::BlockOutput:
    case TreeKind::Remark: return true;
    case TreeKind::Term: return !TermIsInverse(*item.term);  // it is named after its base term
    default: return false;
    }
}

// The conditions of a kind are tested one by one and add up. While debugging with no inputs, the
// inputs folder greys IDM_NEWINPUT, IDM_ARRANGEINPUTS and IDM_DDELINKS. A kind without a case
// greys nothing.
std::vector<int> TreeGreyedCommands(const Project& project, const TreeItemData& item, bool debugging) {
    GreyList grey;
    switch (item.kind) {
    case TreeKind::Project: grey.When(debugging, {IDM_NEWRULEBLOCK, IDM_NEWLV}); break;
    case TreeKind::InputsFolder:
        grey.When(debugging, {IDM_NEWINPUT});
        grey.When(project.inputs().empty(), {IDM_ARRANGEINPUTS, IDM_DDELINKS});
        break;
    case TreeKind::OutputsFolder:
        grey.When(debugging, {IDM_NEWOUTPUT});
        grey.When(project.outputs().empty(), {IDM_ARRANGEOUTPUTS, IDM_DDELINKS});
        break;
    case TreeKind::IntermediatesFolder:
        grey.When(debugging, {IDM_NEWINTER});
        grey.When(project.intermediates().empty(), {IDM_ARRANGEINTERS});
        break;
    case TreeKind::RuleBlocksFolder:
        grey.When(debugging, {IDM_NEWRULEBLOCK});
        grey.When(project.ruleBlocks().empty(), {IDM_ARRANGERULES});
        break;
    case TreeKind::Variable:
        grey.When(debugging, {IDM_NEWLV, IDM_COPYLV, IDM_RENAME, IDM_DELETE, IDM_NEWTERM});
        // Holds outside debugging too; with both conditions true, IDM_NEWTERM is listed twice.
        grey.When(ItfcIsDisplayOrForce(*item.variable), {IDM_EDITLV, IDM_NEWTERM});
        // The opposite of the test for terms below: a link is copied from the variable itself or
        // from its terms, never from both.
        grey.When(ItfcIsNonCrisp(*item.variable), {IDM_COPYDDELINK});
        break;
    case TreeKind::RuleBlock:
        grey.When(debugging, {IDM_NEWRULEBLOCK, IDM_COPYRULEBLOCK, IDM_DELETE, IDM_RENAME});
        break;
    case TreeKind::Term:
        grey.When(debugging, {IDM_NEWTERM, IDM_DELETE, IDM_NEWINVERSETERM, IDM_RENAME});
        grey.When(!ItfcIsCrispInput(*item.variable), {IDM_NEWINVERSETERM});
        // Keeps the menu in line with TreeCanEditLabel, which refuses the same terms.
        grey.When(TermIsInverse(*item.term), {IDM_RENAME});
        grey.When(!ItfcIsNonCrisp(*item.variable), {IDM_COPYDDELINK});
        // Needs both conditions: outside debugging, or with any other variable, the properties
        // stay available.
        grey.When(debugging && ItfcIsNonCrisp(*item.variable), {IDM_PROPERTIES});
        break;
    default: break;
    }
    return grey.commands;
}

// Puts the link together as application, topic and item: the project Crane and its variable Angle
// give =QVWIN|Crane!Angle. With a term, its full name takes the place of the variable's name; a
// null term means the variable itself.
std::string TreeDdeLinkText(std::string_view projectName, const LingVar& variable, const Term* term) {
    return "=QVWIN|" + std::string(projectName) + "!" + (term ? LvGetTermFullName(variable, *term) : variable.name);
}

}  // namespace qv
