// Building small projects, and reading them back as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/rule_table.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"
#include "support/test_project.h"
#include "support/texts.h"

namespace qv {

using Points = std::vector<TermPoint>;

constexpr double kFull = 65535;  // the highest membership code of a new project

class RecordsTest : public testing::Test, protected TestProject {
protected:
    // Base units and codes are both 0..100; the terms "t1", "t2"... make a standard partition.
    LingVar& AddVariable(const std::string& name, ItfcKind kind, int termCount) {
        const auto variable = LvCreate(project);
        LvSetName(*variable, name);
        LvSetRange(*variable, 0, 100, 0, 100, 50);
        LvSetResolution(*variable, 1, 0.1, false, true);
        ItfcSetKind(*variable, kind);
        ItfcSetMethod(*variable, ItfcCheckMethod(project, kind, ITFC_METHOD_NONE));
        for (int number = 1; number <= termCount; ++number)
            TermSetName(*LvAddTerm(*variable), "t" + std::to_string(number));
        LvDistributeTerms(*variable, false);
        return LvListInsert(variable);
    }
    LingVar& Input(const std::string& name, int terms = 3) { return AddVariable(name, ITFC_KIND_INPUT, terms); }
    LingVar& Output(const std::string& name, int terms = 3) { return AddVariable(name, ITFC_KIND_OUTPUT, terms); }
    LingVar& Intermediate(const std::string& name, int terms = 3) { return AddVariable(name, ITFC_KIND_NONE, terms); }

    // A rule is written "12>a3": terms 1 and 2 of the inputs lead to term 3 of the first output.
    RuleBlock& Block(std::vector<LingVar*> inputs, std::vector<LingVar*> outputs, const Texts& rules = {}) {
        RuleBlock& block = *RbCreate(project);
        RbSetInputs(block, inputs);
        RbSetOutputs(block, outputs);
        for (const std::string& text : rules) {
            Rule& rule = block.rules.emplace_back(Rule{.dos = 1.0});
            for (size_t column = 0; column < inputs.size(); ++column)
                rule.ifPart[column] = text[column] - '0';
            rule.output = text[inputs.size() + 1] - 'a';
            rule.outputTerm = text.back() - '0';
        }
        return block;
    }
};

inline Texts RulesOf(const RuleBlock& block) {
    Texts texts;
    for (const Rule& rule : block.rules) {
        std::string text;
        for (size_t column = 0; column < kRuleColumns; ++column) {
            if (column < block.inputs.size() || rule.ifPart[column] != 0)
                text += std::to_string(rule.ifPart[column]);
        }
        texts.push_back(text + ">" + static_cast<char>('a' + rule.output) + std::to_string(rule.outputTerm));
    }
    return texts;
}

inline std::string InverseName(const std::string& name) {
    return kInverseMarker + name;
}

inline void PrintTo(TermPoint point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

// Codes go through base units and back, which costs the last bits.
inline Points Rounded(Points points) {
    for (TermPoint& point : points)
        point = {static_cast<double>(static_cast<long>(point.x * 100 + 0.5)) / 100,
                 static_cast<double>(static_cast<long>(point.y * 100 + 0.5)) / 100};
    return points;
}

}  // namespace qv
