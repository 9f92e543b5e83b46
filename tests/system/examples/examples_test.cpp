// The shipped examples as a new user opens them: each with its windows where its layout file puts them, and the crane
// with a revision file that keeps it as it ships.
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <sstream>

#include "base/bytes.h"
#include "base/text.h"
#include "docwriter/logic/revision_file.h"
#include "platform/lzari/lzari.h"
#include "resources/ids/data_files.h"
#include "resources/ids/pendrel.h"
#include "system/harness/layout_check.h"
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

// The smallest screen that the examples' layouts are made for.
constexpr RECT kLaidOutFor{0, 0, 1280, 900};

// What a user who opens an example cannot see: a part of the frame off that screen, worksheet objects outside the
// project editor's view or on one another, and windows that reach past the frame or cover one another.
std::vector<std::string> HiddenParts(const Ui& frame) {
    std::vector<std::string> hidden;
    RECT placed;
    GetWindowRect(frame, &placed);
    if (RECT seen; !IntersectRect(&seen, &placed, &kLaidOutFor) || !EqualRect(&seen, &placed))
        hidden.push_back(Format("the frame stands at %ld, %ld to %ld, %ld, off the screen", placed.left, placed.top,
                                placed.right, placed.bottom));
    const Ui editor = frame.Child("Quorvel_projekt");
    for (const std::vector<std::string>& children :
         {HiddenChildren(editor.Child("Quorvel_worksheet"), editor), HiddenChildren(frame.Child("MDIClient"))})
        hidden.insert(hidden.end(), children.begin(), children.end());
    return hidden;
}

// Whole in both modes and both languages.
TEST_F(Examples, EachShowsItsWholeWorksheetAndNoWindowCoversAnother) {
    // German last: the profile keeps the language for the starts that follow.
    for (const Language language : {Language::English, Language::German}) {
        for (const std::string name : {"CRANE", "CLIMATE", "WASHER"}) {
            const std::string shot = "example_" + name + (language == Language::German ? "_de" : "_en");
            SCOPED_TRACE(shot);
            CopyIn("examples/" + name + ".CFG");
            Start({.project = CopyIn("examples/" + name + ".QVL"), .language = language});
            EXPECT_EQ(HiddenParts(Frame()), std::vector<std::string>{}) << "in design mode";
            Screenshot(shot + "_design");
            Command(IDM_DEBUGINTERACTIVE);
            EXPECT_EQ(HiddenParts(Frame()), std::vector<std::string>{}) << "in debug mode";
            Screenshot(shot + "_debug");
            Quit();
        }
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
