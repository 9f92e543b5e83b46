// Every figure is a ratio of two things that were measured in turns, so the machine's speed cancels out.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv::bench {

struct Figure {
    std::string name;
    double limit;
    double value;
    double noise = 0;  // half the interquartile range
};

using Measurement = std::function<double()>;

// The processor time that the work takes.
Measurement TimeOf(std::function<void()> work);
// The median of measured / reference over several rounds.
Figure Compare(const std::string& name, double limit, const Measurement& measured, const Measurement& reference);

// Runs a shell command and gives the last line that it printed. Throws when it fails.
std::string LastLineOf(const std::string& command);

std::vector<Figure> MeasurePasses();
std::vector<Figure> MeasureBatch(const std::string& program);
std::vector<Figure> MeasureLoading();
std::vector<Figure> MeasureRuleScaling();

// What the benchmark does when it is started with a data file: one batch, then its peak memory in kilobytes.
void PrintPeakMemoryOfBatch(const std::string& dataFile);

}  // namespace qv::bench
