/*
 * Imports an old project in two passes. PrjReadLegacy first has LvListReadLegacy add the
 * variables, then cuts the object file into records of equal size and hands them to
 * ObjectImporter, which makes interfaces, remarks and rule blocks of them. The order matters
 * because object records refer to variables by their number in the first file. A rule block takes
 * its rules from a further file, whose extension is spelled in the record. The Outcome of a record
 * decides whether a message is noted and whether reading goes on.
 */
#include "model/project/legacy_import.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/path.h"
#include "base/text.h"
#include "model/project/legacy_variables.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "engine/api/profile_codes.h"
#include "resources/ids/project_file.h"

namespace qv {
namespace {

constexpr size_t kRecordSize = 55;
constexpr size_t kPositionOffset = 4;
constexpr size_t kColourOffset = 8;
constexpr size_t kKindOffset = 12;
// In a rule block, two count bytes stand here, followed by kVariableSlots variable numbers: 13 + 2
// + 20 = 35, which is kLetterOffset.
constexpr size_t kBodyOffset = 13;
constexpr size_t kLetterOffset = 35;  // an interface's method, a block's operator
constexpr size_t kParOffset = 39;
constexpr int kVariableSlots = 20;
constexpr double kParScale = 4294967295.0;

constexpr size_t kRuleEntrySize = 3;
constexpr double kDosUnit = 0.0001;

enum class Outcome {
    Done,
    Refused,  // The record is unsound; the next one is read.
    LeftOut,  // A sound interface that the engine's limits leave no room for; its variable stays.
    Ended,    // The import ends here, and the user has been told why.
};

Placement ReadPosition(ByteReader& record) {
    record.Seek(kPositionOffset);
    // Both calls move the reader on. A braced list is evaluated from left to right, which keeps
    // the two coordinates in file order.
    return {record.I16(), record.I16()};
}

int ReadSigned(ByteReader& record) {
    return static_cast<int8_t>(record.U8());
}

// Steps to the next combination of a complete rule base. The output term counts fastest, then the inputs from the
// first to the last, then the output.
void StepToNextRule(const RuleBlock& block, Rule& rule) {
    // Term numbers start at 1. With two output terms and one input of three terms, the input and
    // output terms run 1/1, 1/2, 2/1, 2/2, 3/1, 3/2, and then the next output begins.
    if (rule.outputTerm++ < LvGetTermCount(*block.outputs[rule.output]))
        return;
    rule.outputTerm = 1;
    for (size_t input = 0; input < block.inputs.size(); ++input) {
        if (rule.ifPart[input]++ < LvGetTermCount(*block.inputs[input]))
            return;
        rule.ifPart[input] = 1;
    }
    ++rule.output;
}

// False when the file has too few entries.
bool RuleTabReadLegacy(RuleBlock& block, std::string_view file) {
    // Nothing is read from the last byte of an entry, so the file may end before it.
    const size_t entries = (file.size() + 1) / kRuleEntrySize;
    // The comparison comes before the cast to size_t below, so the loop never runs past the
    // entries of the file. A file of 8 bytes has (8 + 1) / 3 = 3 entries, the last one made of
    // bytes 6 and 7.
    const double needed = RbCountCompleteRules(block);
    if (needed > static_cast<double>(entries))
        return false;

    ByteReader reader(AsBytes(file));
    Rule rule;
    rule.outputTerm = 1;
    std::fill_n(rule.ifPart.begin(), block.inputs.size(), 1);
    // Only its position links an entry to its rule, so the rule must step on even when an entry
    // stores nothing.
    for (size_t entry = 0; entry < static_cast<size_t>(needed); ++entry, StepToNextRule(block, rule)) {
        // An output without terms has no entries in the file and is passed over.
        while (block.outputs[rule.output]->terms.empty())
            ++rule.output;
        reader.Seek(entry * kRuleEntrySize);
        // An entry of 0 adds no rule. Other values count in units of 0.0001, so 10000 stands for
        // 1.0 before it is quantised.
        if (const int dos = reader.U16()) {
            rule.dos = block.project.limits().QuantiseDos(dos * kDosUnit);
            block.rules.push_back(rule);
        }
    }
    return true;
}

// A letter other than 'g' or 'w' selects AGGR_MIN_MAX, so an unknown operator does not refuse the
// block.
Aggregation ReadAggregation(ByteReader& record) {
    record.Seek(kLetterOffset);
    const char letter = static_cast<char>(record.U8());
    record.Seek(kParOffset);
    return {letter == 'g' ? AGGR_GAMMA : letter == 'w' ? AGGR_MIN_AVG : AGGR_MIN_MAX, record.U16() / kParScale};
}

// The characters come from the file and become part of a path.
bool IsSafeInFileName(char c) {
    // A zero is allowed because it merely ends the extension early. The cast keeps characters
    // above 127 from counting as negative and thus as control characters.
    return c == '\0' ||
           (static_cast<unsigned char>(c) >= ' ' && std::string_view("\\/:*?\"<>|.").find(c) == std::string_view::npos);
}

class ObjectImporter {
public:
    // The project, path and context are held by reference and must outlive the importer.
    ObjectImporter(Project& project, const std::string& path, const LegacyContext& context,
                   std::vector<LingVar*> variables)
        : project_(project), path_(path), context_(context), variables_(std::move(variables)) {}

    Outcome Read(std::string_view record) {
        // The readers below go to fixed offsets, so a shorter record is refused before any of them
        // runs.
        if (record.size() < kRecordSize)
            return Outcome::Refused;
        const ByteReader reader(AsBytes(record));
        switch (record[kKindOffset]) {
        case 'a': return Outcome::Done;
        case 'i': return ItfcReadLegacy(reader);
        case 'l': return RemarkReadLegacy(reader);
        case 'r': return RbReadLegacy(reader);
        default: return Outcome::Refused;
        }
    }

private:
    LingVar* ReadVariableNumber(ByteReader& record) const {
        const int number = ReadSigned(record);
        // Numbers in the file start at 1, so 3 means variables_[2]. Zero, negative numbers and
        // numbers beyond the list give null, which refuses the record in both callers.
        return number >= 1 && number <= std::ssize(variables_) ? variables_[number - 1] : nullptr;
    }

    Outcome ItfcReadLegacy(ByteReader record) {
        record.Seek(kBodyOffset);
        const auto kind = static_cast<ItfcKind>(record.U8());
        if (const bool present = record.U8(); !present)
            return Outcome::Done;
        LingVar* variable = ReadVariableNumber(record);
        // A variable takes one interface, so a second record for the same variable is refused. The
        // kind came from a plain cast and is checked here, before it is used.
        if (!variable || variable->kind != ITFC_KIND_NONE || (kind != ITFC_KIND_INPUT && kind != ITFC_KIND_OUTPUT))
            return Outcome::Refused;
        // Past this point the interface exists, and nothing below refuses the record any more.
        if (!ItfcCanAdd(project_, kind) || !ItfcCreate(*variable, kind))
            return Outcome::LeftOut;

        record.Seek(kLetterOffset);
        const auto method = static_cast<ItfcMethod>(record.U8());
        // The letter 'c' is translated for inputs only; an output's method goes to ItfcCheckMethod
        // as it was read.
        const bool computed = kind == ITFC_KIND_INPUT && method == 'c';
        ItfcSetMethod(*variable, ItfcCheckMethod(project_, kind, computed ? ITFC_IN_CMBF : method));
        const Placement position = ReadPosition(record);
        ItfcSetPosition(*variable, position.x, position.y);
        return Outcome::Done;
    }

    Outcome RemarkReadLegacy(ByteReader record) {
        RemarkDefinition definition;
        record.Seek(kColourOffset);
        const auto colour = record.Take(3);
        definition.colour = MakeColour(colour[0], colour[1], colour[2]);
        record.Seek(kBodyOffset);
        const auto height = static_cast<int8_t>(record.U8());
        // The text has the rest of the record, 55 - 14 = 41 bytes. Without a zero among them, find
        // gives npos and substr keeps them all.
        const std::string_view text = AsText(record.Take(record.remaining()));
        definition.text = context_.fromOem(text.substr(0, text.find('\0')));

        Remark& remark = RemarkCreate(project_, std::move(definition));
        RemarkSetLegacyFont(remark, height);
        const Placement position = ReadPosition(record);
        RemarkSetPos(remark, position.x, position.y);
        return Outcome::Done;
    }

    struct BlockVariables {
        std::vector<LingVar*> inputs;
        std::vector<LingVar*> outputs;
    };

    std::optional<BlockVariables> ReadBlockVariables(ByteReader& record) const {
        record.Seek(kBodyOffset);
        const int inputCount = ReadSigned(record);
        const int outputCount = ReadSigned(record);
        // A larger sum would read on into the operator letter and what follows it.
        if (inputCount < 0 || outputCount < 0 || inputCount + outputCount > kVariableSlots)
            return std::nullopt;

        std::vector<LingVar*> all;
        while (std::ssize(all) < inputCount + outputCount) {
            LingVar* variable = ReadVariableNumber(record);
            // No variable may appear twice in a block, not even once as input and once as output.
            if (!variable || std::ranges::count(all, variable))
                return std::nullopt;
            all.push_back(variable);
        }
        // The numbers stand in one row, inputs first: with counts 2 and 1, the third number is the
        // output.
        return BlockVariables{{all.begin(), all.begin() + inputCount}, {all.begin() + inputCount, all.end()}};
    }

    // Returns whether the list was too long.
    bool CutToLimit(std::vector<LingVar*>& list, uint32_t limitCode) const {
        const size_t limit = project_.limits().Restriction(limitCode);
        const bool tooLong = list.size() > limit;
        list.resize(std::min(list.size(), limit));
        return tooLong;
    }

    Outcome RbReadLegacy(ByteReader record) {
        // The reader is a fresh copy that still stands at the start of the record. The two
        // characters are stored in reverse: the bytes '1', 'A' give the extension "RA1".
        const char second = static_cast<char>(record.U8());
        const char first = static_cast<char>(record.U8());
        std::optional<BlockVariables> lists = ReadBlockVariables(record);
        if (!lists || !IsSafeInFileName(first) || !IsSafeInFileName(second))
            return Outcome::Refused;
        const std::shared_ptr<RuleBlock> block = RbPrepare(project_, false);
        if (!block)
            return Outcome::Ended;

        const bool inputsCut = CutToLimit(lists->inputs, RESTR_RBINPUTS);
        const bool outputsCut = CutToLimit(lists->outputs, RESTR_RBOUTPUTS);
        RbSetInputs(*block, lists->inputs);
        RbSetOutputs(*block, lists->outputs);
        RbSetAggregation(*block, ReadAggregation(record));
        const Placement position = ReadPosition(record);
        RbSetPos(*block, position.x, position.y);

        // The rules cannot be matched to a list that was cut.
        const char extension[] = {'R', first, second, '\0'};
        // A cut block joins the project without its rule file being opened. The array ends in a
        // zero, so a zero in `first` or `second` shortens the extension.
        const Outcome outcome = inputsCut || outputsCut ? Outcome::Done : ReadRules(*block, extension);
        // The block is inserted only now, so one whose rules cannot be read never enters the
        // project's list.
        if (outcome == Outcome::Done)
            RbInsert(block);
        return outcome;
    }

    Outcome ReadRules(RuleBlock& block, std::string_view extension) {
        const std::string path = WithExtension(path_, extension);
        const std::optional<std::string> file = context_.readFile(path);
        // A missing rule file ends the whole import, whereas a file that is too short costs only
        // this block.
        if (!file) {
            project_.prompter().Error(IDS_FILE_NOT_FOUND, {path});
            return Outcome::Ended;
        }
        return RuleTabReadLegacy(block, *file) ? Outcome::Done : Outcome::Refused;
    }

    Project& project_;
    const std::string& path_;
    const LegacyContext& context_;
    std::vector<LingVar*> variables_;
};

std::optional<std::string> ReadRecordFile(Project& project, const std::string& path, const LegacyContext& context) {
    std::optional<std::string> file = context.readFile(path);
    if (!file)
        project.prompter().Error(IDS_LEGACY_FILE_MISSING, {path});
    return file;
}

// Expects ANSI text, so OEM text has to be converted first. The parameter is a reference because
// the default case returns a view of the character itself, which must outlive the call.
std::string_view Spelling(const char& c) {
    switch (c) {
    case ' ': return "_";
    case '\xC4':
    case '\xE4': return "ae";
    case '\xD6':
    case '\xF6': return "oe";
    case '\xDC':
    case '\xFC': return "ue";
    case '\xDF': return "ss";
    default: return {&c, IsIdentifierCharacter(c) ? 1u : 0u};
    }
}

}  // namespace

LegacyResult PrjReadLegacy(Project& project, const std::string& path, const LegacyContext& context) {
    LegacyResult result;
    const auto variableFile = ReadRecordFile(project, WithExtension(path, "LVB"), context);
    if (!variableFile)
        return result;
    ObjectImporter importer(project, path, context, LvListReadLegacy(project, *variableFile, context.fromOem, result));

    const auto objectFile = ReadRecordFile(project, WithExtension(path, "RLS"), context);
    // The variables are in the project by now, even though `imported` stays false.
    if (!objectFile)
        return result;
    // A file of 120 bytes gives two whole records and a rest of 10 bytes, which the importer
    // refuses with a message.
    for (size_t offset = 0; offset < objectFile->size(); offset += kRecordSize) {
        const Outcome outcome = importer.Read(std::string_view(*objectFile).substr(offset, kRecordSize));
        if (outcome == Outcome::Refused)
            result.messages.push_back(IDS_LEGACY_BAD_RECORD);
        if (outcome == Outcome::LeftOut)
            result.messages.push_back(IDS_LEGACY_INTERFACE_LEFT_OUT);
        // What was read before this record stays, and the result still counts as imported.
        if (outcome == Outcome::Ended) {
            result.messages.push_back(IDS_LEGACY_IMPORT_ENDED);
            break;
        }
    }
    result.imported = true;
    return result;
}

std::string LvMakeIdentifier(std::string_view text, size_t maxLength) {
    std::string identifier;
    for (const char& c : text)
        identifier += Spelling(c);
    // The cut comes after the spelling, because umlauts grow to two letters: an O umlaut followed
    // by "l 1" becomes "oel_1", and a limit of 4 leaves "oel_".
    return identifier.substr(0, maxLength);
}

}  // namespace qv
