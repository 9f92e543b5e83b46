// The choices that a project's documentation is written with: which sections and which of their parts, the language
// of the fixed texts, the template, and whether pictures go into files of their own. One table names each choice in
// the registry and in the dialog, so that the two cannot disagree.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qv {

// The sections, numbered as the dialog's list numbers them.
enum DocSection : int {
    kDocNoSection = 0,
    kDocGeneral = 1,
    kDocProject = 2,
    kDocStructure = 3,
    kDocVariables = 4,
    kDocRuleBlocks = 5,
    kDocSettings = 6,
};
constexpr int kDocSectionCount = 6;

// Every on/off choice, in the order in which the registry holds them.
enum class DocFlag {
    PictureFiles,
    General,
    Project,
    Structure,
    Variables,
    RuleBlocks,
    Settings,
    GeneralAuthor,
    GeneralContents,
    GeneralLists,
    GeneralAbbreviations,
    ProjectComment,
    ProjectStatistics,
    StructureText,
    StructureFigure,
    VariablesText,
    VariablesList,
    VariablesInterfaces,
    VariablesEach,
    VariablesComment,
    VariablesPoints,
    VariablesFigure,
    RuleBlocksText,
    RuleBlocksEach,
    RuleBlocksComment,
    RuleBlocksRules,
    RuleBlocksParameters,
    SettingsOptions,
    Count
};
constexpr size_t kDocFlagCount = static_cast<size_t>(DocFlag::Count);

constexpr size_t kDocMaxTemplateLength = 259;
inline constexpr char kDocDefaultTemplate[] = "header.rtf";

enum DocLanguage : int32_t { kDocEnglish = 0, kDocGerman = 1 };

struct DocSettings {
    int32_t language = kDocEnglish;
    std::string templateName = kDocDefaultTemplate;
    std::array<int32_t, kDocFlagCount> flags{};

    bool On(DocFlag flag) const { return flags[static_cast<size_t>(flag)] != 0; }
    void Set(DocFlag flag, bool on) { flags[static_cast<size_t>(flag)] = on ? 1 : 0; }
    // Both the section and the option are on.
    bool On(DocFlag section, DocFlag option) const { return On(section) && On(option); }
};

// Every section and option on, except the Settings section and its option; English; pictures embedded. The template
// stays as it is.
void DocSetDefaults(DocSettings& settings);

// The registry: the key below the documentation key ("" for that key itself) and the value's name.
constexpr int kDocNoBox = 0;
struct DocFlagRow {
    DocFlag flag;
    const char* key;
    const char* value;
    DocSection section;  // whose list entry shows the option; kDocNoSection for the sections and the picture files
    int box;             // the dialog's check box
    unsigned label;      // the box's text, for an option
    DocFlag parent;      // an option that this one needs besides its section; Count for none
};
std::span<const DocFlagRow> DocFlagRows();
const DocFlagRow& DocFlagRowOf(DocFlag flag);

// The flag of a section, and the rows of its options in box order.
DocFlag DocSectionFlag(DocSection section);

inline constexpr char kDocKey[] = "Documentation";
inline constexpr char kDocLanguageValue[] = "Language";
inline constexpr char kDocTemplateValue[] = "Format";

// A language index that the settings can hold; anything else is English.
int32_t DocCheckedLanguage(int32_t language);

// A template name as the settings keep it: cut to its limit.
std::string DocTemplateName(std::string_view name);

}  // namespace qv
