// The shipped examples as a new user opens them: each with its windows where its layout file puts them, and the crane
// with a revision file that keeps it as it ships.
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <sstream>

#include "base/bytes.h"
#include "docwriter/logic/revision_file.h"
#include "platform/lzari/lzari.h"
#include "resources/ids/data_files.h"
#include "resources/ids/pendrel.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

using Examples = SystemTest;

// The windows that a layout line places, by the line's first word and, for a rule editor, the kind of editor.
const std::map<std::string, std::string> kWindowClasses = {
    {"PROJECT", "Quorvel_projekt"}, {"RB SS", "Quorvel_spsheet"},     {"RB MA", "Quorvel_editrulehwnd"},
    {"DBG", "Quorvel_debug"},       {"TIMEPLOT", "Quorvel_timeplot"}, {"RA", "Quorvel_RuleAnalyzer"},
};

struct Placed {
    std::string windowClass;
    RECT rect;
    bool debugging;
};

// The windows of the layout file, and where it puts them.
std::vector<Placed> PlacesIn(const std::string& layout) {
    std::vector<Placed> places;
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword, editor;
        int x = 0, y = 0, width = 0, height = 0;
        if (!(words >> keyword >> x >> y >> width >> height))
            continue;
        if (keyword == "RB" && words >> editor)
            keyword += " " + editor;
        if (const auto known = kWindowClasses.find(keyword); known != kWindowClasses.end()) {
            const bool debugging = keyword == "DBG" || keyword == "TIMEPLOT" || keyword == "RA";
            places.push_back({known->second, {x, y, x + width, y + height}, debugging});
        }
    }
    return places;
}

void ExpectPlaced(const Ui& frame, const std::vector<Placed>& places, bool debugging) {
    for (const Placed& place : places) {
        if (place.debugging != debugging)
            continue;
        const RECT bounds = frame.Child(place.windowClass).Bounds();
        EXPECT_TRUE(EqualRect(&bounds, &place.rect)) << place.windowClass << " stands at " << bounds.left << ' '
                                                     << bounds.top << ' ' << bounds.right << ' ' << bounds.bottom;
    }
}

TEST_F(Examples, EachOpensWithItsRuleEditorAndAnalyzerWhereItsLayoutPutsThem) {
    for (const std::string name : {"CRANE", "CLIMATE", "WASHER"}) {
        SCOPED_TRACE(name);
        CopyIn("examples/" + name + ".CFG");
        const std::vector<Placed> places = PlacesIn(ReadWorkFile(name + ".CFG"));
        // The project editor, a rule editor, the watch window and an analyzer.
        ASSERT_EQ(places.size(), 4u);
        // The last in German: the profile keeps the language for the starts that follow.
        const Language language = name == "WASHER" ? Language::German : Language::English;
        Start({.project = CopyIn("examples/" + name + ".QVL"), .language = language});
        ExpectPlaced(Frame(), places, false);
        Command(IDM_DEBUGINTERACTIVE);
        ExpectPlaced(Frame(), places, true);
        Screenshot("example_" + name + (language == Language::German ? "_de" : "_en"));
        Quit();
    }
}

// A save before the first debug run writes the analyzer back, and a batch run, which opens none, leaves it waiting.
TEST_F(Examples, TheAnalyzerOfTheLayoutOutlastsASaveAndABatchRun) {
    CopyIn("examples/CRANE.CFG");
    const std::vector<Placed> places = PlacesIn(ReadWorkFile("CRANE.CFG"));
    CopyIn("examples/CRANE.PTN");
    Start({.project = CopyIn("examples/CRANE.QVL")});
    Command(IDM_SAVE);
    EXPECT_EQ(PlacesIn(ReadWorkFile("CRANE.CFG")).size(), places.size());
    Command(IDM_DEBUGBATCH);
    ChooseFile(WorkPath("CRANE.PTN"));
    ChooseFile(WorkPath("CRANE.OUT"));
    WaitForDialog(IDC_LOADFILE_PATH)[IDCANCEL].Press();
    Command(IDM_DEBUGINTERACTIVE);
    ExpectPlaced(Frame(), places, true);
    Quit();
}

std::string WithoutDates(const std::string& project) {
    std::string kept;
    std::istringstream lines(project);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  DATEFORMAT") && !line.starts_with("  LASTCHANGE") && !line.starts_with("  CREATED"))
            kept += line + '\n';
    }
    return kept;
}

TEST_F(Examples, TheCranesRevisionFileKeepsTheCraneAsItShips) {
    CopyIn("examples/CRANE.QVL");
    Start({.project = CopyIn("examples/CRANE.REV")});
    const Ui dialog = WaitForDialog(IDC_REV_LIST);
    EXPECT_EQ(dialog[IDC_REV_LIST].Send(LVM_GETITEMCOUNT), 1);
    dialog[IDC_REV_CLOSE].Press();
    Quit();

    const std::string file = ReadWorkFile("CRANE.REV");
    const RevisionHeader header = ReadRevisionHeader(file).value();
    const std::vector<RevisionRow> rows = ReadRevisionIndex(file, header).rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "CRANE");
    EXPECT_EQ(rows[0].label, "1.0");
    const std::string_view data = ExtractRevision(file, header.indexLength, rows[0]).value();
    // The revision was written as the program writes a project, with its dates in the format of the day.
    EXPECT_EQ(WithoutDates(std::string(AsText(LzariExpand(AsBytes(data)).value()))),
              WithoutDates(ReadWorkFile("CRANE.QVL")));
}

}  // namespace
}  // namespace qv::test
