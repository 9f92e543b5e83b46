/*
 * Feeds the old project format to PrjReadLegacy as byte strings built in memory and checks what
 * arrives in the project. Import does the whole run: its constructor sets the limits, answers the
 * reader's file requests from pairs of extension and content, and keeps the result. The tests then
 * compare the project, the message numbers and the boxes shown to the user. Records refer to
 * variables by their position in the LVB content, so the order in which the variables are joined
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/project/legacy_import.h"
#include "model/records/grid.h"
#include "support/legacy_records.h"
#include "support/project_text.h"
#include "support/texts.h"

namespace qv {
namespace {

using legacy::Put;

// Positions count from 1 in this order: b is 1, a is 2, z is 3 and y is 4. The names are not in
// alphabetical order, so sorting them before the positions are resolved would pick the wrong
// variables.
const std::string kVariables =
    legacy::Variable("b") + legacy::Variable("a") + legacy::Variable("z") + legacy::Variable("y");

struct Import : TestProject {
    // The files by their extensions.
    explicit Import(std::initializer_list<std::pair<std::string, std::string>> files,
                    std::map<uint32_t, int> restrictions = {}) {
        // The limits must be in place before PrjReadLegacy runs, and that happens in this same
        // constructor.
        limits.overrides = std::move(restrictions);
        const auto read = [&](const std::string& path) -> std::optional<std::string> {
            for (const auto& [extension, content] : files) {
                // The folder has a dot in its name too, so the extension must be swapped behind
                // the last dot. Another path finds no content and counts as a file that does not
                // exist.
                if (path == "C:\\v1.2\\OLD." + extension)
                    return content;
            }
            return std::nullopt;
        };
        result = PrjReadLegacy(project, "C:\\v1.2\\OLD.qvp", {.readFile = read});
    }
    LingVar& Variable(std::string_view name) const { return *LvListFindByName(project, name); }

    LegacyResult result;
};

TEST(Legacy, VariablesComeWithRangeGridAndTerms) {
    // The literal is split because a hex escape takes every hex digit that follows, and the "e"
    // would become part of \xDF. The name arrives as Groesse_m: umlaut and sharp s are spelled
    // out, and the blank and brackets shrink to one underscore.
    std::string integers = legacy::Variable(
        "Gr\xF6\xDF"
        "e (m)",
        {{"mid", {0, 0, 5000, 10000, 10000, 0}, 's', 2500}, {"odd", {7}, 'x'}});
    legacy::PutName(integers, 17, "km/h");
    integers[40] = 'i';
    // The integers start at 42, the floats below at 41. The default of 150 lies above the maximum
    // of 100 and comes back as 0.
    Put<int32_t>(integers, 42, -100), Put<int32_t>(integers, 46, 100), Put<int32_t>(integers, 50, 150);
    std::string floats = legacy::Variable("f");
    floats[40] = 'f';
    Put(floats, 41, 0.5f), Put(floats, 45, 2.5f), Put(floats, 49, 1.0f);

    const Import import({{"LVB", integers + floats + legacy::Variable("cut").substr(0, 60)}, {"RLS", ""}});
    const LingVar& variable = import.Variable("Groesse_m");
    EXPECT_EQ(variable.baseVar, "kmh");
    EXPECT_EQ(std::tuple(variable.min, variable.max, variable.defaultOutput), std::tuple(-100, 100, 0));
    EXPECT_DOUBLE_EQ(variable.xGrid, 20);
    EXPECT_DOUBLE_EQ(variable.yGrid, 0.25);
    // Coordinates run from 0 to 10000 in the file and to 65535 in the project: 5000 becomes 5000 /
    // 10000 * 65535 = 32767.5.
    EXPECT_EQ(variable.terms[0]->points, (std::vector<TermPoint>{{0, 0}, {32767.5, 65535}, {65535, 0}}));
    EXPECT_EQ(variable.terms[0]->shape, (TermShape{SHAPE_S, 0.25}));
    EXPECT_EQ(variable.terms[1]->shape.kind, SHAPE_LINEAR);
    EXPECT_EQ(variable.terms[1]->points.size(), 3u);
    EXPECT_EQ(import.Variable("f").baseVar, "Units");
    EXPECT_EQ(std::tuple(import.Variable("f").max, import.Variable("f").defaultOutput), std::tuple(2.5, 1));
    EXPECT_EQ(import.Variable("cut").max, 100);
}

TEST(Legacy, ObjectsComeInFileOrderAndRulesInCountingOrder) {
    // The first input counts fastest and the terms of an output lie side by side: entry 2 is
    // condition 21 with term 1. Output 0 takes entries 0 to 7 and output 1 the rest, so entry 15
    // is condition 22 with term 2 of output 1.
    std::vector<uint16_t> entries(16);
    entries[1] = 10000, entries[2] = 5000, entries[4] = 3000, entries[15] = 10000;
    const Import import(
        {{"LVB", kVariables},
         {"RLS", legacy::Interface('i', 2, 'c', false) + legacy::Object('a') + legacy::Interface('i', 1, 'c') +
                     legacy::RuleBlock(2, 2, {1, 2, 3, 4}, 'g') + legacy::Interface('o', 3, 'm') +
                     legacy::Remark(std::string(41, 'x')) + legacy::Remark("end")},
         {"R01", legacy::RuleFile(entries)}});
    EXPECT_TRUE(import.result.imported && import.result.messages.empty() && import.user.shown.empty());
    // Seven records leave five objects: the interface of a, built with false, and the 'a' object
    // are passed over without a message.
    ASSERT_EQ(import.project.objects().size(), 5u);
    EXPECT_EQ(import.Variable("a").kind, ITFC_KIND_NONE);
    EXPECT_EQ(import.Variable("b").method, ITFC_IN_CMBF);
    EXPECT_EQ(import.Variable("b").placement.x, -250);
    EXPECT_EQ(import.Variable("z").method, ITFC_OUT_MOM);

    const RuleBlock& block = *import.project.objects()[1].block;
    EXPECT_EQ(block.inputs[0]->name, "b");
    EXPECT_EQ(block.aggregation.op, AGGR_GAMMA);
    Texts rules;
    for (const Rule& rule : block.rules)
        rules.push_back(
            Format("%d%d>%d.%d@%g", rule.ifPart[0], rule.ifPart[1], rule.output, rule.outputTerm, rule.dos));
    EXPECT_EQ(rules, (Texts{"11>0.2@1", "21>0.1@0.5", "12>0.1@0.296875", "22>1.2@1"}));

    const Remark& remark = *import.project.remarks()[0];
    EXPECT_EQ(remark.text, std::string(41, 'x'));
    EXPECT_EQ(std::tuple(remark.font.height, remark.colour), std::tuple(20, 0x030201u));
}

TEST(Legacy, ABadRecordIsRefusedAndTheNextOneRead) {
    std::string escaping = legacy::RuleBlock(1, 1, {1, 3});
    escaping[1] = '\\';
    const std::string records[] = {
        legacy::Object('?'),
        legacy::Interface('i', 0, 'c'),
        legacy::Interface('i', -3, 'c'),
        legacy::Interface('i', 5, 'c'),
        legacy::Interface('x', 1, 'c'),
        legacy::RuleBlock(-1, 1, {1}),
        legacy::RuleBlock(100, 100, {1}),
        legacy::RuleBlock(1, 1, {1, 9}),
        legacy::RuleBlock(1, 1, {1, 1}),
        legacy::RuleBlock(2, 1, {1, 2, 3}),  // needs eight entries
        escaping,
    };
    // The rule file's four entries suit one input and one output of two terms each, so the 1 by 1
    // blocks are not refused for want of entries. One 215 is for the record, the other for the
    // "short" tail.
    for (const std::string& record : records) {
        const Import import({{"LVB", kVariables},
                             {"RLS", record + legacy::Remark("end") + "short"},
                             {"R01", legacy::RuleFile({1, 1, 1, 1})}});
        EXPECT_EQ(import.result.messages, (std::vector{215, 215})) << &record - records;
        ASSERT_EQ(import.project.objects().size(), 1u);
        EXPECT_EQ(import.project.remarks().size(), 1u);
    }
}

TEST(Legacy, AnInterfaceOverTheEnginesLimitIsLeftOutAndNamedSo) {
    const Import import({{"LVB", kVariables},
                         {"RLS", legacy::Interface('i', 1, 'c') + legacy::Interface('i', 2, 'c') +
                                     legacy::Interface('o', 3, 'm') + legacy::Interface('o', 4, 'm')}},
                        {{RESTR_ITFCS, 0x0101}});
    EXPECT_TRUE(import.result.imported);
    // One input and one output fit. The first of each kind stays, and each later one costs a 240.
    EXPECT_EQ(import.result.messages, (std::vector{240, 240}));
    EXPECT_EQ(std::tuple(import.Variable("b").kind, import.Variable("a").kind),
              std::tuple(ITFC_KIND_INPUT, ITFC_KIND_NONE));
    EXPECT_EQ(std::tuple(import.Variable("z").kind, import.Variable("y").kind),
              std::tuple(ITFC_KIND_OUTPUT, ITFC_KIND_NONE));
}

TEST(Legacy, AMissingFileIsNamed) {
    Import noVariables({{"RLS", ""}});
    EXPECT_FALSE(noVariables.result.imported);
    EXPECT_EQ(noVariables.user.TakeBoxes(), Texts{"144/300 C:\\v1.2\\OLD.LVB"});

    Import noObjects({{"LVB", kVariables}});
    EXPECT_FALSE(noObjects.result.imported);
    EXPECT_EQ(noObjects.user.TakeBoxes(), Texts{"144/300 C:\\v1.2\\OLD.RLS"});
    // The variables are read first and stay in the project when the objects cannot be read.
    EXPECT_EQ(noObjects.project.variables().size(), 4u);

    Import noRules({{"LVB", kVariables}, {"RLS", legacy::RuleBlock(1, 1, {1, 3}) + legacy::Remark("end")}});
    EXPECT_EQ(noRules.user.TakeBoxes(), Texts{"144/21 C:\\v1.2\\OLD.R01"});
    EXPECT_EQ(noRules.result.messages, std::vector{232});
    // Without its rule file the block is dropped and reading ends there, so the remark behind it
    // does not arrive either.
    EXPECT_TRUE(noRules.project.objects().empty());
}

TEST(Legacy, WhatIsOverALimitIsCutAndTheResultCanBeSaved) {
    std::string broken = legacy::Variable("", {{"1", {0, 0, 10000, 10000}}, {"1"}, {"?"}});
    // Offset 41 holds the minimum of a float variable.
    Put(broken, 41, std::nan(""));
    broken[65] = broken[66 + 17] = 100;
    Import import({{"LVB", broken + Join(Texts(260, legacy::Variable("same")), "")},
                   {"RLS", legacy::RuleBlock(9, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}});
    EXPECT_EQ(import.user.TakeBoxes(), Texts{"140/442 255"});
    EXPECT_EQ(import.result.messages, std::vector{215});
    EXPECT_EQ(import.Variable("variable1").terms.size(), 9u);
    EXPECT_EQ(import.project.ruleBlocks().at(0)->inputs.size(), 8u);
    // Position 11 is the tenth "same". The first keeps its name and the copies are numbered from
    // 1, which gives same9.
    EXPECT_EQ(import.project.ruleBlocks().at(0)->outputs.at(0)->name, "same9");

    TestProject back;
    // Reading the saved text back without a message shows that the repaired names and numbers
    // satisfy the text reader too.
    EXPECT_TRUE(ReadProjectText(back.project, ProjectText(import.project)).messages.empty());
    EXPECT_EQ(back.project.variables().size(), 255u);
}

}  // namespace
}  // namespace qv
