// The text of small projects whose results can be worked out in one's head.
//
// All variables have the same terms, whose peaks are spread evenly from the start of the range to its end.
// An output that follows an input takes each term from the input's term of that name, so it rises in proportion.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"

namespace qv {

class LinearProject {
public:
    explicit LinearProject(std::vector<std::string> terms = {"low", "mid", "high"}) : terms_(std::move(terms)) {}

    LinearProject& Input(const std::string& name, int max, const char* method = "CMBF") {
        return Variable(name, max, Format("INPUT = (%s, %s);", name.c_str(), method));
    }

    LinearProject& Output(const std::string& name, int max, const char* method = "COM") {
        return Variable(name, max, Format("OUTPUT = (%s, %s);", name.c_str(), method));
    }

    // A rule block with one rule for each of the given terms, or else for every term.
    LinearProject& Follow(const std::string& output, const std::vector<std::string>& inputs,
                          const std::vector<std::string>& terms = {}) {
        objects_ += "RULEBLOCK { NAME = To" + output + "; INPUT = " + Join(inputs, ", ") + "; OUTPUT = " + output +
                    ";\nAGGREGATION = (MIN_MAX, PAR (0.0)); RESULT_AGGR = MAX; POS = 0, " + NextRow() + ";\nRULES {\n";
        for (const std::string& term : terms.empty() ? terms_ : terms)
            objects_ += "IF " + Join(inputs, " = " + term + " AND ") + " = " + term + " THEN " + output + " = " + term +
                        " WITH 1.0;\n";
        objects_ += "} }\n";
        return *this;
    }

    std::string Text() const {
        return "PROJECT { NAME = DEMO.QVL; SHELL = QUORVEL;\nMODEL { VARIABLE_SECTION {\n" + variables_ +
               "} OBJECT_SECTION {\n" + interfaces_ + objects_ + "} } }\n";
    }

private:
    // The range is 0..max, and the default value a tenth of it.
    LinearProject& Variable(const std::string& name, int max, const std::string& interfaceLine) {
        variables_ +=
            Format("LVAR { NAME = %s; BASEVAR = Units;\n", name.c_str()) +
            Format("LVRANGE = MIN(0.0), MAX(%d.0), MINDEF(0), MAXDEF(200), DEFAULT_OUTPUT(%f);\n", max, max / 10.0);
        for (size_t peak = 0; peak < terms_.size() && interfaceLine.find("FORCE") == std::string::npos; ++peak) {
            std::vector<std::string> points;
            for (size_t i = 0; i < terms_.size(); ++i)
                points.push_back(Format("(%f, %d.0)", 1.0 * max * i / (terms_.size() - 1), i == peak));
            variables_ +=
                "TERM { TERMNAME = " + terms_[peak] + "; POINTS = " + Join(points, ", ") + "; SHAPE = LINEAR; }\n";
        }
        variables_ += "}\n";
        interfaces_ += "INTERFACE { " + interfaceLine + " POS = -200, " + NextRow() + "; }\n";
        return *this;
    }

    std::string NextRow() { return std::to_string(40 * rows_++ - 150); }

    std::vector<std::string> terms_;
    std::string variables_;
    std::string interfaces_;
    std::string objects_;
    int rows_ = 0;
};

// Alpha is ten times Level. Beta has a rule only for a Level above 5, and else its default of 7. Gamma repeats the
// degrees of Mood.
inline LinearProject DemoProject() {
    LinearProject project;
    project.Input("Level", 10).Input("Mood", 1, "FUZZY");
    project.Output("Alpha", 100).Output("Beta", 70).Output("Gamma", 1, "NO");
    project.Follow("Alpha", {"Level"}).Follow("Beta", {"Level"}, {"high"}).Follow("Gamma", {"Mood"});
    return project;
}

}  // namespace qv
