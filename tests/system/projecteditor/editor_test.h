#pragma once

#include "base/text.h"
#include "platform/win/geometry.h"
#include "support/texts.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {

class EditorTest : public SystemTest {
protected:
    static constexpr char kFile[] = "PLANT.QVL";

    // Opens an example as PLANT.QVL.
    void Open(const std::string& example) { Start({.project = CopyIn("examples/" + example + ".QVL", kFile)}); }

    ProjectTree Tree() const { return ProjectTree(Frame()); }
    Ui Sheet() const { return Frame().Child("Quorvel_worksheet"); }
    Ui Interface(const std::string& name) const { return Sheet().Child("Quorvel_interface", name); }
    Ui Block(const std::string& name = "") const { return Sheet().Child("Quorvel_showrule", name); }

    std::string Saved() const {
        Command(IDM_SAVE);
        return ReadWorkFile(kFile);
    }

    std::string SavedAs() const {
        Command(IDM_SAVEAS);
        ChooseFile(WorkPath(kFile));
        WaitForDialog()[IDOK].Press();  // the project information of a new project
        return ReadWorkFile(kFile);
    }
};

// The values of all items with that keyword in the text of a project file, blanks left out.
inline Texts ValuesOf(const std::string& project, const std::string& keyword) {
    Texts values;
    for (const std::string& line : Split(ReplaceAll(project, " ", ""), "\r\n")) {
        if (line.starts_with(keyword + "="))
            values.push_back(line.substr(keyword.size() + 1, line.find(';') - keyword.size() - 1));
    }
    return values;
}

// A system whose variables run from 0 to 1 and have the terms low and high.
class SmallProject {
public:
    // `kind` is "INPUT", "OUTPUT", or empty for an intermediate variable.
    SmallProject& Variable(const std::string& name, const std::string& kind = "") {
        variables_ +=
            "LVAR { NAME = " + name +
            "; BASEVAR = Units; LVRANGE = MIN(0.0), MAX(1.0), MINDEF(0), MAXDEF(65535), DEFAULT_OUTPUT(0.5);\r\n"
            "TERM { TERMNAME = low; POINTS = (0.0, 1.0), (1.0, 0.0); SHAPE = LINEAR; }\r\n"
            "TERM { TERMNAME = high; POINTS = (0.0, 0.0), (1.0, 1.0); SHAPE = LINEAR; } }\r\n";
        if (!kind.empty())
            objects_ +=
                "INTERFACE { " + kind + " = (" + name + (kind == "INPUT" ? ", CMBF" : ", COM") + "); POS = 0, 0; }\r\n";
        return *this;
    }

    // Its rules pass the first input on to the output.
    SmallProject& Block(const std::string& name, const Texts& inputs, const std::string& output) {
        objects_ += "RULEBLOCK { NAME = " + name + "; INPUT = " + Join(inputs, ", ") + "; OUTPUT = " + output +
                    "; AGGREGATION = (MIN_MAX, PAR (0.0)); RESULT_AGGR = MAX; POS = 0, 0; RULES {\r\n";
        for (const std::string term : {"low", "high"})
            objects_ += "IF " + inputs[0] + " = " + term + " THEN " + output + " = " + term + " WITH 1.000;\r\n";
        objects_ += "} }\r\n";
        return *this;
    }

    std::string Text() const {
        return "PROJECT { NAME = PLANT.QVL; SHELL = QUORVEL;\r\nMODEL { VARIABLE_SECTION {\r\n" + variables_ +
               "} OBJECT_SECTION {\r\n" + objects_ + "} } }\r\n";
    }

private:
    std::string variables_;
    std::string objects_;
};

}  // namespace qv::test
