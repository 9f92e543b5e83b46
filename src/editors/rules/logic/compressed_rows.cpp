/*
 * Groups the rules of a block into the rows of the compressed view and writes the cells of a row.
 * Grouping is greedy: the first rule without a row becomes a seed, and its row grows input by
 * input, then over the terms of its own output, then over the other outputs. A term joins only if
 * the whole box built so far has matching rules for it. The flags in placed_ last for one run and
 * keep a rule from entering a second row.
 */
#include "editors/rules/logic/compressed_rows.h"

#include <algorithm>
#include <optional>

#include "model/records/ling_var.h"
#include "model/records/rule_table.h"
#include "model/records/term.h"

namespace qv {
namespace {

// Lies outside the range of a degree of support, so it cannot be mistaken for a real one.
constexpr double kDosUnknown = -1.0;

class Grouping {
public:
    explicit Grouping(const RuleBlock& block) : block_(block), placed_(block.rules.size(), false) {}

    std::vector<std::vector<int>> Run() {
        std::vector<std::vector<int>> rows;
        for (int seed = 0; seed < std::ssize(block_.rules); ++seed) {
            if (!placed_[seed])
                rows.push_back(GrowFrom(seed));
        }
        return rows;
    }

private:
    // With two inputs and one conclusion, take the rules (1,1), (2,1), (1,2) and (2,2). Seed (1,1)
    // gains (2,1) through the first input; term 2 of the second input then needs both (1,2) and
    // (2,2). Were (2,2) missing, (1,2) would start a row of its own.
    std::vector<int> GrowFrom(int seed) {
        const Rule& rule = block_.rules[seed];
        std::vector<int> group{seed};
        placed_[seed] = true;
        double dos = rule.dos;

        // Alternative terms of each input that the seed asks about.
        for (int input = 0; input < std::ssize(block_.inputs); ++input) {
            // Term 0 means that the seed does not ask about this input, and the whole row stays
            // that way.
            if (rule.ifPart[input] == 0)
                continue;
            // The copy keeps the group as it was before this input. With rules just added for term
            // 2 in it, two members would ask for the same partner of term 3, and the duplicate
            // check would refuse it.
            const std::vector<int> base = group;
            for (int term = 1; term <= LvGetTermCount(*block_.inputs[input]); ++term) {
                if (term == rule.ifPart[input])
                    continue;
                TakePartners(group, base, dos, [&](const Rule& member, Rule& partner) {
                    partner = member;
                    partner.ifPart[input] = static_cast<uint8_t>(term);
                });
            }
        }

        // Alternative conclusions of the seed's output.
        const std::vector<int> base = group;
        const int outputTerms =
            rule.output < std::ssize(block_.outputs) ? LvGetTermCount(*block_.outputs[rule.output]) : 0;
        for (int term = 1; term <= outputTerms; ++term) {
            if (term == rule.outputTerm)
                continue;
            TakePartners(group, base, dos, [&](const Rule& member, Rule& partner) {
                partner = member;
                partner.outputTerm = static_cast<uint8_t>(term);
            });
        }

        // The same box concluding on the other outputs, all with one degree of support of their own.
        dos = kDosUnknown;
        for (int output = 0; output < std::ssize(block_.outputs); ++output) {
            if (output == rule.output)
                continue;
            for (int term = 1; term <= LvGetTermCount(*block_.outputs[output]); ++term) {
                TakePartners(group, base, dos, [&](const Rule& member, Rule& partner) {
                    partner = member;
                    partner.output = output;
                    partner.outputTerm = static_cast<uint8_t>(term);
                });
            }
        }
        return group;
    }

    // Appends a partner for every rule of `base` when each has one; an unknown degree of support is taken from the
    // first partner found.
    template <typename MakePartner>
    void TakePartners(std::vector<int>& group, const std::vector<int>& base, double& dos, MakePartner makePartner) {
        // Partners are collected first and placed after the loop, so a term that fails halfway
        // leaves the group and the flags unchanged.
        std::vector<int> partners;
        for (int member : base) {
            Rule wanted;
            makePartner(block_.rules[member], wanted);
            const std::optional<int> found = RuleTabFindRule(block_, wanted.ifPart, wanted.output, wanted.outputTerm);
            if (!found || placed_[*found] || std::find(partners.begin(), partners.end(), *found) != partners.end())
                return;
            if (dos == kDosUnknown)
                dos = block_.rules[*found].dos;
            if (block_.rules[*found].dos != dos)
                return;
            partners.push_back(*found);
        }
        for (int partner : partners) {
            placed_[partner] = true;
            group.push_back(partner);
        }
    }

    const RuleBlock& block_;
    std::vector<bool> placed_;
};

void Join(std::string& cell, const std::string& name) {
    if (cell.empty()) {
        cell = name;
        return;
    }
    // Whole names between the separators are compared, so "low" is not taken for present in "very
    // low". Adding "high" to "low v high" compares the pieces at 0 and 6, finds the second and
    // leaves the cell alone.
    size_t start = 0;
    while (start <= cell.size()) {
        const size_t end = std::min(cell.find(" v ", start), cell.size());
        if (cell.compare(start, end - start, name) == 0)
            return;
        start = end + 3;
    }
    cell += " v " + name;
}

std::string TermName(const LingVar& variable, int number) {
    // Rules number terms from 1, LvGetTerm from 0.
    const Term* term = LvGetTerm(variable, number - 1);
    return term ? term->name : std::string();
}

}  // namespace

std::vector<std::vector<int>> SsCompGroupRules(const RuleBlock& block) {
    return Grouping(block).Run();
}

std::vector<std::string> SsCompRowCells(const RuleBlock& block, const std::vector<int>& rules) {
    const size_t inputs = block.inputs.size();
    std::vector<std::string> cells(inputs + block.outputs.size());
    for (int index : rules) {
        const Rule& rule = block.rules[index];
        for (size_t input = 0; input < inputs; ++input) {
            // Many rules of a box share a term; Join keeps one copy, in the order of first
            // appearance.
            if (rule.ifPart[input] != 0)
                Join(cells[input], TermName(*block.inputs[input], rule.ifPart[input]));
        }
        if (rule.output < std::ssize(block.outputs) && rule.outputTerm != 0)
            Join(cells[inputs + rule.output], TermName(*block.outputs[rule.output], rule.outputTerm));
    }
    return cells;
}

}  // namespace qv
