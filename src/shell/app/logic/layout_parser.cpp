/*
 * Turns the text of a layout file into a WindowLayout. A Scanner moves through the text and
 * remembers whether something was missing. LayoutParse looks for the heading, reads the places of
 * the main windows and then the other entries, whose kinds must come in a fixed order. Two
 * failures are kept apart: a line that lacks a value ends the reading, while a complete entry with
 * impossible values is dropped and the next one is read.
 */
#include "engine/api/fuzzy_types.h"
#include "shell/app/logic/layout_file.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace qv {
namespace {

// Entries above these limits are still read, but not kept.
constexpr std::size_t kMaxVariableEditors = 255;
constexpr std::size_t kMaxRuleEditors = 32;

// Room for two names and the dot between them.
constexpr std::size_t kMaxItemLength = 2 * kMaxNameLength + 1;
constexpr int kMaxCoordinate = 32767;
constexpr int kMaxScroll = 1'000'000;
constexpr int kMaxByte = 255;
constexpr std::string_view kBlanks = " \t\r\n";

// Takes words and numbers off a text. After the first one that is missing it is damaged() for good.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool damaged() const { return damaged_; }

    // Moves past the blanks even when it returns false, so the next character is then the start of
    // a word.
    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    std::string Word() {
        damaged_ |= AtEnd();
        return std::string(TakeUntil(kBlanks));
    }

    // Tries the word on a copy. If it is a different one, or the text has ended, this scanner
    // keeps its place and is not marked as damaged.
    bool TakeKeyword(std::string_view keyword) {
        Scanner ahead = *this;
        if (ahead.Word() != keyword)
            return false;
        *this = ahead;
        return true;
    }

    // Wide numbers fill their columns and touch, so a number need not end with a blank.
    template <class Number = int>
    Number Next() {
        SkipBlanks();
        Number value{};
        // The number ends at the first character that cannot belong to it, so "-1000-2000" gives
        // -1000 and then -2000. Text that is no number, or a value too large for the type, leaves
        // the value at 0 and marks the damage.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        damaged_ |= error != std::errc();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    bool Flag() { return Next() != 0; }
    // Braces evaluate their parts from left to right, which the reading depends on here and in the
    // entries below. Arguments in parentheses would have no such order.
    AxisNames Axes() { return {Word(), Word(), Word()}; }

    LayoutRect Rect() {
        const LayoutRect rect{Next(), Next(), Next(), Next()};
        // Whatever counts as minimised is replaced by one fixed value, so such places compare as
        // equal.
        return rect.IsMinimised() ? LayoutRect::Minimised() : rect;
    }

    // A scanner of its own for what is left of the line.
    Scanner RestOfLine() { return Scanner(TakeUntil("\n")); }

    // Also passes over empty lines, as line ends count as blanks. RestOfLine stays on the current
    // line instead.
    Scanner NextLine() {
        SkipBlanks();
        return RestOfLine();
    }

    // Counts on a copy, so the place in the text does not change. The readers use it to tell older
    // entries from newer ones.
    int CountWords() const {
        int count = 0;
        for (Scanner ahead = *this; !ahead.AtEnd(); ahead.Word())
            ++count;
        return count;
    }

private:
    // With nothing but blanks left the search returns npos, and the minimum cuts that down to the
    // length of the rest.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    // Leaves the stop character in the text. Without one it takes everything that is left.
    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Points into the text of the caller, which has to live as long as the scanner.
    std::string_view rest_;
    bool damaged_ = false;
};

// Both ends are included. A NaN, which from_chars accepts for a double, fails the comparison and
// so counts as outside.
template <class Number>
bool Within(Number value, Number min, Number max) {
    return min <= value && value <= max;
}

// A minimised window needs no sound coordinates. Otherwise the width must be at least 1, while a
// height of 0 is accepted.
bool IsSound(const LayoutRect& rect) {
    return rect.IsMinimised() ||
           (Within(rect.x, -kMaxCoordinate, kMaxCoordinate) && Within(rect.y, -kMaxCoordinate, kMaxCoordinate) &&
            Within(rect.width, 1, kMaxCoordinate) && Within(rect.height, 0, kMaxCoordinate));
}

bool IsName(const std::string& word) {
    return word.size() <= kMaxNameLength;
}

bool IsSound(const AxisNames& axes, double step) {
    return IsName(axes.x) && IsName(axes.y) && IsName(axes.output) && Within(step, kMinGridStep, kMaxGridStep);
}

bool IsSound(const Plot3dView& view) {
    return Within(view.quadrant, 1, 4) && Within(view.tilt, 0.0, 90.0) && Within(view.azimuth, 0.0, 90.0);
}

// Each of the following reads one entry from the rest of its line, and gives nothing for one that is to be left out.

std::optional<LayoutRect> ReadWindow(Scanner& line) {
    const LayoutRect rect = line.Rect();
    return IsSound(rect) ? std::optional(rect) : std::nullopt;
}

std::optional<VariableEditorPlace> ReadVariableEditor(Scanner& line) {
    const VariableEditorPlace editor{line.Rect(), line.Flag(), line.Word()};
    return IsSound(editor.rect) && IsName(editor.variable) ? std::optional(editor) : std::nullopt;
}

std::optional<RuleEditorPlace> ReadRuleEditor(Scanner& line) {
    RuleEditorPlace editor;
    editor.rect = line.Rect();
    const std::string kind = line.Word();
    editor.block = line.Word();
    if (kind == "MA") {
        editor.matrix = MatrixLayout{line.Next(), line.Next(), line.Next()};
        for (int& selection : editor.matrix->selections)
            selection = line.Next();
    } else if (kind != "SS") {
        // An unknown kind of editor drops this entry but does not end the reading.
        return std::nullopt;
    }
    return IsSound(editor.rect) && IsName(editor.block) ? std::optional(editor) : std::nullopt;
}

// The items stand on a line of their own that begins with their count, as in "2 Speed Speed.high".
// Damage on that line does not reach the caller, which looks at the first line only. A plot left
// without items is dropped.
std::optional<TimePlotPlace> ReadTimePlot(Scanner& line, Scanner itemLine) {
    TimePlotPlace plot{line.Rect(), {line.Next(), line.Flag()}, {}};
    // Older files end before the band height.
    if (line.CountWords() >= 2) {
        // The word before the band height is skipped.
        line.Word();
        plot.view.bandHeight = line.Next();
    }
    // Stops at the stated count, at kMaxTimePlotItems or at the end of the line, whichever comes
    // first. Items that are too long are left out but still use up the count.
    for (int left = std::min(itemLine.Next(), kMaxTimePlotItems); left > 0 && !itemLine.AtEnd(); --left) {
        if (std::string item = itemLine.Word(); item.size() <= kMaxItemLength)
            plot.items.push_back(std::move(item));
    }
    const bool sound = IsSound(plot.rect) && Within(plot.view.xStep, 1, kMaxByte) && !plot.items.empty();
    return sound ? std::optional(plot) : std::nullopt;
}

std::optional<TransferPlotPlace> ReadTransferPlot(Scanner& line) {
    TransferPlotPlace plot{line.Rect(), line.Flag(), line.Next<double>(), {}};
    // This number is not used, but it has to be there: without it the line counts as damaged.
    line.Next<double>();
    plot.axes = line.Axes();
    return IsSound(plot.rect) && IsSound(plot.axes, plot.step) ? std::optional(plot) : std::nullopt;
}

std::optional<Plot3dPlace> ReadPlot3d(Scanner& line) {
    constexpr int kWordsOfOlderView = 3;
    Plot3dPlace plot{line.Rect(), line.Next<double>(), line.Axes(), {}, 0};
    Plot3dView& view = plot.view;
    // Exactly three words mean the older form: "0 1 2" skips the 0, inverts the output and takes
    // scheme 2, and the rest of the view keeps its defaults.
    if (line.CountWords() == kWordsOfOlderView) {
        line.Word();
        view.invertOutput = line.Flag();
        plot.scheme = line.Next();
    } else {
        view.showSelectors = line.Flag();
        view.showCursor = line.Flag();
        plot.scheme = line.Next();
        view.quadrant = line.Next();
        view.tilt = line.Next<double>();
        view.azimuth = line.Next<double>();
        view.invertOutput = line.Flag();
    }
    const bool sound = IsSound(plot.rect) && IsSound(plot.axes, plot.step) && IsSound(view) &&
                       Within(plot.scheme, 0, kColourSchemes - 1);
    return sound ? std::optional(plot) : std::nullopt;
}

std::optional<RuleAnalyzerPlace> ReadRuleAnalyzer(Scanner& line) {
    RuleAnalyzerPlace analyzer{line.Rect(), line.Word(), {line.Next(), {}}};
    for (std::int16_t& width : analyzer.view.columnWidths)
        width = line.Next<std::int16_t>();
    const bool sound = IsSound(analyzer.rect) && IsName(analyzer.variable) && Within(analyzer.view.mode, 0, 2);
    return sound ? std::optional(analyzer) : std::nullopt;
}

std::optional<MainPlaces> ReadMainPlaces(Scanner& file) {
    MainPlaces main;
    if (!file.TakeKeyword("QV"))
        return std::nullopt;
    main.frame = file.Rect();
    if (!file.TakeKeyword("PROJECT"))
        return std::nullopt;
    main.projectEditor = file.Rect();
    // Scroll positions out of range are pulled back to the limit, whereas a bad window place makes
    // the whole beginning unsound.
    main.scrollX = std::clamp(file.Next(), -kMaxScroll, kMaxScroll);
    main.scrollY = std::clamp(file.Next(), -kMaxScroll, kMaxScroll);
    // One of the two keywords must follow. After LV the place is read and thrown away, and the
    // tree stays empty.
    if (file.TakeKeyword("TV"))
        main.tree = TreePlace{file.Next(), file.Flag()};
    else if (file.TakeKeyword("LV"))
        file.Rect();
    else
        return std::nullopt;
    // One check at the end is enough, since damage to the scanner is not forgotten.
    const bool sound = !file.damaged() && IsSound(main.frame) && IsSound(main.projectEditor) &&
                       (!main.tree || Within(main.tree->width, 0, kMaxCoordinate));
    return sound ? std::optional(main) : std::nullopt;
}

// Reads entries for as long as their keyword repeats and keeps the first `limit`. False at a damaged one.
template <class Place, class Reader>
bool ReadAll(Scanner& file, std::string_view keyword, std::vector<Place>& places, std::size_t limit, Reader read) {
    while (file.TakeKeyword(keyword)) {
        // Takes the line off the file before it is read, so surplus words at its end do no harm to
        // the next entry.
        Scanner line = file.RestOfLine();
        const std::optional<Place> place = read(line);
        if (line.damaged())
            return false;
        // An entry beyond the limit is dropped only after it was read, so the file still moves on
        // to the next keyword.
        if (place && places.size() < limit)
            places.push_back(*place);
    }
    return true;
}

// Of several entries the last sound one counts, even if a damaged one follows it. With none the
// target stays as it was.
bool ReadLast(Scanner& file, std::string_view keyword, std::optional<LayoutRect>& rect) {
    std::vector<LayoutRect> all;
    const bool whole = ReadAll(file, keyword, all, all.max_size(), ReadWindow);
    if (!all.empty())
        rect = all.back();
    return whole;
}

bool ReadWindows(Scanner& file, EditorLayout& editors, DebugLayout& debug) {
    // ReadAll has already taken the rest of the plot's own line when this runs, so NextLine gives
    // the line with the items.
    const auto readTimePlot = [&file](Scanner& line) { return ReadTimePlot(line, file.NextLine()); };
    // The first damaged line ends the chain, and what was read before it is kept. A keyword out of
    // its order matches none of the later steps, so the entries from there on are not read.
    return ReadAll(file, "LVEDIT", editors.variableEditors, kMaxVariableEditors, ReadVariableEditor) &&
           ReadAll(file, "RB", editors.ruleEditors, kMaxRuleEditors, ReadRuleEditor) &&
           ReadLast(file, "DBG", debug.debugWindow) && ReadLast(file, "FILEMODE", debug.fileMode) &&
           ReadAll(file, "TIMEPLOT", debug.timePlots, kMaxPlotsOfAKind, readTimePlot) &&
           ReadAll(file, "TRPLOT", debug.transferPlots, kMaxPlotsOfAKind, ReadTransferPlot) &&
           ReadAll(file, "3DPLOT", debug.plots3d, kMaxPlotsOfAKind, ReadPlot3d) &&
           ReadAll(file, "RA", debug.ruleAnalyzers, kMaxPlotsOfAKind, ReadRuleAnalyzer);
}

}  // namespace

LayoutParseResult LayoutParse(std::string_view text) {
    Scanner file(text);
    // The heading may stand behind other text. The test for the end follows each word that does
    // not match, so the scanner is not yet damaged when the heading is found.
    while (file.Word() != "[WINDOWPOSITION]") {
        if (file.AtEnd())
            return {LayoutVerdict::NoLayout, {}};
    }
    WindowLayout layout;
    layout.editors.main = ReadMainPlaces(file);
    if (!layout.editors.main)
        return {LayoutVerdict::DamagedBeginning, {}};
    // The result is not needed, because damage from here on still leaves a usable layout.
    ReadWindows(file, layout.editors, layout.debug);
    return {LayoutVerdict::Read, std::move(layout)};
}

}  // namespace qv
