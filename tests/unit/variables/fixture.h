/*
 * Gives the variable tests a project to fill: a variable is made and listed first, then terms are
 * added to it. Points go in as base values and degrees, are stored as codes, and are turned back
 * into base values for comparison as text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/variable_list.h"
#include "support/test_project.h"
#include "support/texts.h"

namespace qv {

using Points = std::vector<TermPoint>;

class VariablesTest : public ::testing::Test, protected TestProject {
protected:
    // A variable over 0..100 with codes 0..1000, without terms and without snapping.
    LingVar& AddVariable(const std::string& name, ItfcKind kind = ITFC_KIND_INPUT, ItfcMethod method = ITFC_IN_CMBF) {
        const auto variable = LvCreate(project);
        variable->name = name;
        variable->kind = kind;
        variable->method = method;
        LvSetRange(*variable, 0, 100, 0, 1000, 0);
        LvSetResolution(*variable, 10, 0.1, false, true);
        return LvListInsert(variable);
    }

    // The points are base values and degrees.
    static Term& AddTerm(LingVar& variable, const std::string& name, const Points& points, TermShape shape = {}) {
        const auto term = TermCreate(variable, name, 0, shape);
        // Drops whatever points the new term came with, so that it holds exactly the given ones.
        term->points.clear();
        // The conversion uses the variable's ranges, so they must be set by now; with those of
        // AddVariable, base value 20 becomes code 200.
        for (const TermPoint point : points)
            term->points.push_back(LvPointToCode(variable, point));
        return LvInsertTerm(variable, term, LvGetTermCount(variable));
    }

    static Term& AddTriangle(LingVar& variable, const std::string& name, double peak, TermShape shape = {}) {
        return AddTerm(variable, name, {{0, 0}, {peak, 1}, {100, 0}}, shape);
    }

    // "x:degree" for each point, to four digits.
    static std::string Outline(const Term& term) {
        std::string text;
        for (const TermPoint codes : term.points) {
            // The ranges come from the owner, so the term must belong to a variable.
            const TermPoint point = LvPointFromCode(*term.owner, codes);
            text += Format("%s%.4g:%.4g", text.empty() ? "" : " ", point.x, point.y);
        }
        return text;
    }
};

}  // namespace qv
