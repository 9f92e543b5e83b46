/*
 * Runs the benchmark in one of two roles. Without an argument it prints a table in which each
 * figure stands beside its noise and its limit. With one argument it runs a single batch on that
 * file and prints nothing but the peak memory, because MeasureBatch() starts this same program
 * again and reads the number from its output.
 */
#include <cstdio>
#include <stdexcept>

#include "measure.h"

namespace qv::bench {
namespace {

void Print(const Figure& figure, const char* format) {
    std::printf(format, figure.name.c_str(), figure.value, figure.noise, figure.limit);
    std::puts(figure.value <= figure.limit ? "" : "  NOT REACHED");
    std::fflush(stdout);
}

void PrintRatios(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures)
        Print(figure, "%-54s %7.2f %7.2f %7g");
}

// The whole program, start-up code included. An AVR keeps its constant tables in RAM, so they count twice.
void PrintAvrSizes() {
    // avr-size prints a heading and then the numbers, so the last line is the one to parse.
    const std::string sizes = LastLineOf(
        "cd '" BENCH_FOLDER "' && root='" SOURCE_FOLDER
        "' && avr-gcc -mmcu=atmega328p -Os -ffunction-sections -fdata-sections -Wl,--gc-sections -w -DQVLIBC16 -I . "
        "-I \"$root/src/runtime\" \"$root/bench/avr_main.c\" small.c \"$root/src/runtime/qvlibc.c\" -o small.elf "
        "&& avr-size small.elf");
    double text = 0, data = 0, bss = 0;
    if (std::sscanf(sizes.c_str(), "%lf %lf %lf", &text, &data, &bss) != 3)
        throw std::runtime_error("avr-size said " + sizes);
    // With text 2000, data 300 and bss 100 this gives 2300 bytes of flash and 400 of RAM.
    for (const Figure& figure : {Figure{"small controller on an AVR, bytes of flash", 3072, text + data},
                                 Figure{"the same, bytes of RAM", 512, data + bss}})
        Print(figure, "%-54s %7.0f %7.0f %7g");
}

}  // namespace
}  // namespace qv::bench

int main(int argc, char** argv) {
    using namespace qv::bench;
    if (argc == 2) {
        PrintPeakMemoryOfBatch(argv[1]);
        return 0;
    }
    std::printf("%-54s %7s %7s %7s\n", "figure", "value", "noise", "at most");
    PrintRatios(MeasurePasses());
    PrintRatios(MeasureBatch(argv[0]));
    PrintRatios(MeasureLoading());
    PrintRatios(MeasureRuleScaling());
    PrintAvrSizes();
    return 0;
}
