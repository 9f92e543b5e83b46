/*
 * Turns the line of names at the top of a data file into a header that tells which columns to use
 * and what they stand for. The line is first split into runs, the neighbouring columns of one
 * variable, and ColumnMapper then matches the runs with the project's variables as the purpose
 * demands. Each step returns an optional error, and the first one set ends the work and reaches
 * the caller in place of a header.
 */
#include "debug/logic/data_header.h"

#include <algorithm>
#include <optional>
#include <set>

#include "model/records/interface.h"
#include "model/records/project.h"
#include "resources/ids/data_files.h"

namespace qv {
namespace {

using MaybeError = std::optional<DataFileError>;

constexpr std::string_view kSeparators = " \t";

struct ColumnName {
    std::string variable;
    std::string term;  // empty for a crisp column
};

// The neighbouring columns of one variable: a single crisp one, or those of its terms.
struct ColumnRun {
    std::string variable;
    std::vector<std::string> terms;

    // Needs at least one term, which SplitIntoRuns adds as soon as it has opened a run.
    bool isCrisp() const { return terms.front().empty(); }
    bool isFlags() const { return isCrisp() && variable == kFlagsColumnName; }
};

bool IsNameCharacter(char c) {
    return IsIdentifierCharacter(c) || c == '.';
}

// Takes a name off the front of the line, which must begin with one.
MaybeError DataFileNextName(std::string_view& line, ColumnName& name) {
    if (line.front() == '.')
        return DataFileError{IDS_DATA_BAD_CHARACTER, {'.'}};

    // Characters go to the variable until a dot turns them to the term, so "T.low" gives variable
    // T and term low. Each part has its own limit of kMaxNameLength characters.
    std::string* part = &name.variable;
    for (; !line.empty() && IsNameCharacter(line.front()); line.remove_prefix(1)) {
        if (line.front() == '.') {
            part = &name.term;
            part->clear();
        } else if (part->size() < kMaxNameLength) {
            *part += line.front();
        } else {
            return DataFileError{IDS_DATA_NAME_TOO_LONG};
        }
    }

    // A name must end at a separator or at the end of the line, so "T;P" is refused with ';' as
    // the argument.
    if (!line.empty() && kSeparators.find(line.front()) == std::string_view::npos)
        return DataFileError{IDS_DATA_BAD_CHARACTER, {line.front()}};
    for (const std::string& checked : {name.variable, name.term}) {
        if (!checked.empty() && IsDigit(checked.front()))
            return DataFileError{IDS_DATA_NAME_BEGINS_DIGIT, {checked}};
    }
    return std::nullopt;
}

// The names end at the first word that does not begin like one, so a remark may follow them.
MaybeError SplitIntoRuns(std::string_view line, std::vector<ColumnRun>& runs) {
    for (;;) {
        // When only separators are left, find_first_not_of gives npos, and min turns that into
        // dropping the whole rest.
        line.remove_prefix(std::min(line.find_first_not_of(kSeparators), line.size()));
        if (line.empty() || !IsNameCharacter(line.front()))
            break;

        ColumnName name;
        if (MaybeError error = DataFileNextName(line, name))
            return error;
        // A crisp run is never extended, so "P P" makes two runs, the second of which Take
        // refuses. "T.low T" stays one run, and CheckRepeatedTerms finds its empty term.
        if (runs.empty() || runs.back().isCrisp() || runs.back().variable != name.variable)
            runs.push_back({name.variable, {}});
        runs.back().terms.push_back(name.term);
    }

    // all_of is also true when there are no runs, so a line without names gives the same error as
    // one with flags columns alone.
    if (std::ranges::all_of(runs, &ColumnRun::isFlags))
        return DataFileError{IDS_DATA_NO_COLUMNS};
    return std::nullopt;
}

MaybeError CheckRepeatedTerms(const ColumnRun& run) {
    std::set<std::string> seen;
    for (const std::string& term : run.terms) {
        if (term.empty() && !run.isCrisp())
            return DataFileError{IDS_DATA_VARIABLE_TWICE, {run.variable}};
        if (!seen.insert(term).second)
            return DataFileError{IDS_DATA_TERM_TWICE, {term, run.variable}};
    }
    return std::nullopt;
}

MaybeError AddColumns(const ColumnRun& run, LingVar& variable, std::vector<IoValue>& columns) {
    if (variable.kind == ITFC_KIND_NONE)
        return DataFileError{IDS_DATA_NO_INTERFACE, {run.variable}};
    // Equal truth values mean a mismatch: a bare name for a fuzzy variable, or terms for a crisp
    // one.
    if (run.isCrisp() == ItfcIsFuzzy(variable))
        return DataFileError{run.isCrisp() ? IDS_DATA_FUZZY_WITHOUT_TERM : IDS_DATA_CRISP_WITH_TERM, {run.variable}};
    if (run.isCrisp()) {
        columns.push_back({&variable});
        return std::nullopt;
    }

    for (const std::string& name : run.terms) {
        Term* term = LvFindTermByName(variable, name);
        if (!term)
            return DataFileError{IDS_DATA_UNKNOWN_TERM, {name, run.variable}};
        columns.push_back({&variable, term, LvGetTermIndex(variable, term)});
    }
    // Repeated and unknown names have been refused by now, so comparing the counts is enough: two
    // columns are too few for a variable with three terms.
    if (run.terms.size() < variable.terms.size())
        return DataFileError{IDS_DATA_TERMS_MISSING, {run.variable}};
    return std::nullopt;
}

// Serves a single Map call, because taken_ and header_ fill up on the way. The project and the
// callback are held by reference and must outlive it.
class ColumnMapper {
public:
    ColumnMapper(DataFilePurpose purpose, const Project& project, const SkipUnknownColumn& skipUnknown)
        : purpose_(purpose), project_(project), skipUnknown_(skipUnknown) {}

    std::variant<DataHeader, DataFileError> Map(const std::vector<ColumnRun>& runs) {
        const std::size_t needed = NeededVariables(runs);
        // The loop stops once enough variables are taken, so later columns are neither checked nor
        // entered in used. When the inputs A and B are needed, "A X B C" gives true, false, true
        // if X may be skipped.
        for (auto run = runs.begin(); run != runs.end() && taken_.size() < needed; ++run) {
            if (MaybeError error = MapRun(*run))
                return *error;
        }
        if (taken_.size() < needed)
            return DataFileError{IDS_DATA_VARIABLES_MISSING};
        header_.variableCount = static_cast<int>(taken_.size());
        return header_;
    }

private:
    // The result counts variables, not columns: a fuzzy input with three terms adds one.
    std::size_t NeededVariables(const std::vector<ColumnRun>& runs) const {
        switch (purpose_) {
        case DFH_NAMES: return runs.size() - static_cast<std::size_t>(std::ranges::count_if(runs, &ColumnRun::isFlags));
        case DFH_SAMPLES: return project_.inputsAndOutputs().size();
        default: return project_.inputs().size();
        }
    }

    MaybeError MapRun(const ColumnRun& run) {
        if (run.isFlags())
            return Skip(run);
        if (purpose_ == DFH_NAMES)
            return Take(run, nullptr);

        LingVar* variable = LvListFindByName(project_, run.variable);
        // When the callback returns false the error is empty but the optional is set, so the
        // mapping still ends here.
        if (!variable)
            return skipUnknown_(run.variable) ? Skip(run) : DataFileError{};
        // Except for samples, variables other than inputs are passed over, so a file that also
        // holds outputs can serve as input.
        if (purpose_ != DFH_SAMPLES && variable->kind != ITFC_KIND_INPUT)
            return Skip(run);
        return Take(run, variable);
    }

    MaybeError Skip(const ColumnRun& run) {
        // One entry for each column, not for each run, keeps used in step with the columns of the
        // file.
        header_.used.insert(header_.used.end(), run.terms.size(), false);
        return std::nullopt;
    }

    MaybeError Take(const ColumnRun& run, LingVar* variable) {
        // Skipped runs do not enter taken_ and may repeat. The columns of a taken variable must be
        // neighbours: when only names are read, "T.low P T.high" fails here at its third column.
        if (!taken_.insert(run.variable).second)
            return DataFileError{IDS_DATA_VARIABLE_TWICE, {run.variable}};
        if (MaybeError error = CheckRepeatedTerms(run))
            return error;
        for (const std::string& term : run.terms) {
            header_.names.push_back(term.empty() ? run.variable : run.variable + '.' + term);
            header_.used.push_back(true);
        }
        return variable ? AddColumns(run, *variable, header_.columns) : std::nullopt;
    }

    DataFilePurpose purpose_;
    const Project& project_;
    const SkipUnknownColumn& skipUnknown_;
    std::set<std::string> taken_;
    DataHeader header_;
};

}  // namespace

std::variant<DataHeader, DataFileError> DataFileMapColumns(std::string_view line, DataFilePurpose purpose,
                                                           const Project& project,
                                                           const SkipUnknownColumn& skipUnknown) {
    std::vector<ColumnRun> runs;
    // The whole line is split before the mapping starts, so a malformed name is reported even
    // behind the last column that Map would reach.
    if (MaybeError error = SplitIntoRuns(line, runs))
        return *error;
    auto mapped = ColumnMapper(purpose, project, skipUnknown).Map(runs);
    if (auto* header = std::get_if<DataHeader>(&mapped)) {
        for (const ColumnRun& run : runs)
            for (const std::string& term : run.terms)
                header->fileNames.push_back(term.empty() ? run.variable : run.variable + '.' + term);
    }
    return mapped;
}

}  // namespace qv
