/*
 * Ties each on/off choice of the documentation to its registry key and value name, its check box,
 * its label and the option it depends on, in one constant table. Rows stand in the order of
 * DocFlag, so a flag's number is its row index and the lookup needs no search; compile-time checks
 * hold the table to that. The remaining functions fill a DocSettings with defaults, turn a section
 * number into its flag, and bring a language or template name into the range the settings accept.
 * Nothing here keeps changeable state, so the functions can be called in any order.
 */
#include "docgen/logic/doc_settings.h"

#include <algorithm>

#include "resources/ids/documentation.h"

namespace qv {
namespace {

// Options count from 1 within their section, so Box(1) is IDC_DOC_OPTION_FIRST itself. Sections
// reuse the same numbers: Box(1) of General and Box(1) of Project are one control id, and only the
// row's section tells them apart.
constexpr int Box(int option) {
    return IDC_DOC_OPTION_FIRST + option - 1;
}
// Section boxes have a range of their own with one id per section, starting at kDocGeneral = 1;
// kDocNoSection would fall just before it.
constexpr int SectionBox(DocSection section) {
    return IDC_DOC_SECTION_FIRST + section - 1;
}

// Marks a row without a parent option. It equals the number of flags, so it must be tested for
// before it is used as an index.
constexpr DocFlag kNone = DocFlag::Count;
// The key is part of a choice's identity: the value name "General Information" occurs under four
// different keys.
constexpr char kSections[] = "\\Sections";
constexpr char kGeneral[] = "\\Sections\\General Information";
constexpr char kProject[] = "\\Sections\\Project Description";
constexpr char kStructure[] = "\\Sections\\System Structure";
constexpr char kVariables[] = "\\Sections\\Linguistic Variables";
constexpr char kRuleBlocks[] = "\\Sections\\Rule Blocks";
constexpr char kSettings[] = "\\Sections\\Settings";

// clang-format off
constexpr DocFlagRow kRows[] = {
    {DocFlag::PictureFiles, "", "Save Bitmap In File", kDocNoSection, IDC_DOC_PICTURE_FILES, 0, kNone},
    {DocFlag::General, kSections, "General Information", kDocNoSection, SectionBox(kDocGeneral), 0, kNone},
    {DocFlag::Project, kSections, "Project Description", kDocNoSection, SectionBox(kDocProject), 0, kNone},
    {DocFlag::Structure, kSections, "System Structure", kDocNoSection, SectionBox(kDocStructure), 0, kNone},
    {DocFlag::Variables, kSections, "Linguistic Variables", kDocNoSection, SectionBox(kDocVariables), 0, kNone},
    {DocFlag::RuleBlocks, kSections, "Rule Blocks", kDocNoSection, SectionBox(kDocRuleBlocks), 0, kNone},
    {DocFlag::Settings, kSections, "Settings", kDocNoSection, SectionBox(kDocSettings), 0, kNone},
    {DocFlag::GeneralAuthor, kGeneral, "Author Date Edition", kDocGeneral, Box(1), IDS_DOC_GENERAL_AUTHOR, kNone},
    {DocFlag::GeneralContents, kGeneral, "Table of Contents", kDocGeneral, Box(2), IDS_DOC_GENERAL_CONTENTS, kNone},
    {DocFlag::GeneralLists, kGeneral, "List of Tab/Figure", kDocGeneral, Box(3), IDS_DOC_GENERAL_LISTS, kNone},
    // The spelling is what profiles already hold.
    {DocFlag::GeneralAbbreviations, kGeneral, "List of Abreviations", kDocGeneral, Box(4),
     IDS_DOC_GENERAL_ABBREVIATIONS, kNone},
    {DocFlag::ProjectComment, kProject, "Comment of Project Information", kDocProject, Box(1),
     IDS_DOC_PROJECT_COMMENT, kNone},
    {DocFlag::ProjectStatistics, kProject, "Project Statistic", kDocProject, Box(2), IDS_DOC_PROJECT_STATISTICS,
     kNone},
    {DocFlag::StructureText, kStructure, "General Information", kDocStructure, Box(1), IDS_DOC_STRUCTURE_TEXT, kNone},
    {DocFlag::StructureFigure, kStructure, "Figure of System", kDocStructure, Box(2), IDS_DOC_STRUCTURE_FIGURE, kNone},
    {DocFlag::VariablesText, kVariables, "General Information", kDocVariables, Box(1), IDS_DOC_VARIABLES_TEXT, kNone},
    {DocFlag::VariablesList, kVariables, "List of ling./Basevariables", kDocVariables, Box(2),
     IDS_DOC_VARIABLES_LIST, kNone},
    {DocFlag::VariablesInterfaces, kVariables, "List of Vars with Interface", kDocVariables, Box(3),
     IDS_DOC_VARIABLES_INTERFACES, kNone},
    {DocFlag::VariablesEach, kVariables, "Section for every Variable", kDocVariables, Box(4), IDS_DOC_VARIABLES_EACH,
     kNone},
    {DocFlag::VariablesComment, kVariables, "Comments", kDocVariables, Box(5), IDS_DOC_VARIABLES_COMMENT,
     DocFlag::VariablesEach},
    {DocFlag::VariablesPoints, kVariables, "Definition Points", kDocVariables, Box(7), IDS_DOC_VARIABLES_POINTS,
     DocFlag::VariablesEach},
    {DocFlag::VariablesFigure, kVariables, "Figure", kDocVariables, Box(6), IDS_DOC_VARIABLES_FIGURE,
     DocFlag::VariablesEach},
    {DocFlag::RuleBlocksText, kRuleBlocks, "General Information", kDocRuleBlocks, Box(1), IDS_DOC_RULEBLOCKS_TEXT,
     kNone},
    {DocFlag::RuleBlocksEach, kRuleBlocks, "Section for every Rule Block", kDocRuleBlocks, Box(4),
     IDS_DOC_RULEBLOCKS_EACH, kNone},
    {DocFlag::RuleBlocksComment, kRuleBlocks, "Comment", kDocRuleBlocks, Box(5), IDS_DOC_RULEBLOCKS_COMMENT,
     DocFlag::RuleBlocksEach},
    {DocFlag::RuleBlocksRules, kRuleBlocks, "Rules in Table", kDocRuleBlocks, Box(7), IDS_DOC_RULEBLOCKS_RULES,
     DocFlag::RuleBlocksEach},
    {DocFlag::RuleBlocksParameters, kRuleBlocks, "Parameter", kDocRuleBlocks, Box(6), IDS_DOC_RULEBLOCKS_PARAMETERS,
     DocFlag::RuleBlocksEach},
    {DocFlag::SettingsOptions, kSettings, "Options", kDocSettings, Box(1), IDS_DOC_SETTINGS_OPTIONS, kNone},
};
// clang-format on

static_assert(std::size(kRows) == kDocFlagCount);

// Together with the size check above, this proves that every flag has exactly one row. A new flag
// needs its row at the same position, or the build stops.
constexpr bool InFlagOrder() {
    for (size_t at = 0; at < std::size(kRows); ++at)
        if (static_cast<size_t>(kRows[at].flag) != at)
            return false;
    return true;
}
static_assert(InFlagOrder(), "DocFlagRowOf finds a row by its flag");

}  // namespace

// Everything is switched on first and the exceptions are then cleared, so a newly added flag
// starts as on unless it is named here.
void DocSetDefaults(DocSettings& settings) {
    settings.flags.fill(1);
    settings.Set(DocFlag::Settings, false);
    settings.Set(DocFlag::SettingsOptions, false);
    settings.Set(DocFlag::PictureFiles, false);
    settings.language = kDocEnglish;
}

std::span<const DocFlagRow> DocFlagRows() {
    return kRows;
}

// Takes real flags only; Count, which a row's parent may hold, would index past the end.
const DocFlagRow& DocFlagRowOf(DocFlag flag) {
    return kRows[static_cast<size_t>(flag)];
}

// Relies on the six section flags following General in the order of DocSection: kDocVariables = 4
// gives 1 + 4 - 1 = 4, DocFlag::Variables. kDocNoSection would give PictureFiles.
DocFlag DocSectionFlag(DocSection section) {
    return static_cast<DocFlag>(static_cast<int>(DocFlag::General) + section - 1);
}

int32_t DocCheckedLanguage(int32_t language) {
    return language == kDocGerman ? kDocGerman : kDocEnglish;
}

// Counts bytes: a name of 300 keeps its first 259, a shorter one is unchanged.
std::string DocTemplateName(std::string_view name) {
    return std::string(name.substr(0, kDocMaxTemplateLength));
}

}  // namespace qv
