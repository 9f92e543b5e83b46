/*
 * Turns work and shell commands into numbers and compares two measurements by the ratio of their
 * values, round by round.
 */
#include "measure.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace qv::bench {

Measurement TimeOf(std::function<void()> work) {
    return [work] {
        // Clock ticks will do as the unit, since Compare() divides them away.
        const std::clock_t start = std::clock();
        work();
        return static_cast<double>(std::clock() - start);
    };
}

Figure Compare(const std::string& name, double limit, const Measurement& measured, const Measurement& reference) {
    constexpr size_t kRounds = 21;
    // Once without counting, to fill the caches.
    measured();
    reference();
    std::vector<double> ratios;
    while (ratios.size() < kRounds)
        ratios.push_back(measured() / reference());
    std::ranges::sort(ratios);
    // Of 21 sorted ratios, index 10 is the median, and the noise is half the distance between
    // indexes 5 and 15.
    return {name, limit, ratios[kRounds / 2], (ratios[kRounds * 3 / 4] - ratios[kRounds / 4]) / 2};
}

std::string LastLineOf(const std::string& command) {
    std::FILE* output = popen(command.c_str(), "r");
    char line[512] = {};
    while (output && std::fgets(line, sizeof line, output)) {
    }
    if (!output || pclose(output) != 0)
        throw std::runtime_error("failed: " + command);
    return line;
}

}  // namespace qv::bench
