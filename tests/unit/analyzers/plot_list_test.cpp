/*
 * Exercises a list that pairs plot records with window numbers and keeps them without gaps. A
 * record is first prepared as pending, and committing it with a window makes it the last entry.
 * Removing an entry shifts the later ones, so a position is valid only until the next removal,
 * while the window number keeps identifying its plot.
 */
#include <gtest/gtest.h>

#include <string>

#include "analyzers/logic/plot_list.h"

namespace qv {
namespace {

struct Plot {
    std::string name;
};
using Plots = PlotList<Plot, int>;

void Open(Plots& plots, const std::string& name, int window) {
    plots.Pending().name = name;
    plots.Commit(window);
}

TEST(PlotListTest, APlotBeingOpenedIsFoundAfterTheLast) {
    Plots plots;
    Open(plots, "a", 10);
    plots.Pending().name = "b";

    // Its window is created before it joins the list, and must find its record meanwhile.
    EXPECT_EQ(plots.Find(20), 1);
    EXPECT_EQ(plots.Of(20)->name, "b");
    EXPECT_EQ(plots.Of(10)->name, "a");
    EXPECT_EQ(plots.Commit(20), 1);
    EXPECT_EQ(plots.count(), 2);
    EXPECT_FALSE(plots.HasPending());
    EXPECT_EQ(plots.At(2), nullptr);
    EXPECT_EQ(plots.At(-1), nullptr);
    // Past the end the window number is 0, just as the record is null.
    EXPECT_EQ(plots.WindowAt(2), 0);
}

TEST(PlotListTest, ClosingMovesTheLaterPlotsDown) {
    Plots plots;
    for (int n = 0; n < kMaxPlotsOfAKind; ++n)
        Open(plots, std::to_string(n), 100 + n);
    EXPECT_TRUE(plots.full());

    EXPECT_EQ(plots.Remove(0)->name, "0");
    EXPECT_EQ(plots.Remove(plots.count()), nullptr);
    EXPECT_FALSE(plots.full());
    EXPECT_EQ(plots.At(0)->name, "1");
    // Window 109 was opened at position 9 and has moved to 8.
    EXPECT_EQ(plots.Find(109), 8);
    EXPECT_EQ(plots.WindowAt(8), 109);

    // The next one opened takes the freed last number.
    Open(plots, "new", 200);
    EXPECT_EQ(plots.Find(200), 9);
}

TEST(PlotListTest, APlotOpenedWithoutPreparationStartsFresh) {
    Plots plots;
    plots.Pending().name = "dropped";
    // Without this the commit below would adopt the record named "dropped"; with nothing pending
    // it adds a default one.
    plots.DropPending();
    plots.Commit(5);
    EXPECT_EQ(plots.At(0)->name, "");
}

}  // namespace
}  // namespace qv
