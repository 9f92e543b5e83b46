// Batch mode's loop on the real kernel, without its dialog.
#include <random>

#include "debug/logic/batch_job.h"
#include "measure.h"
#include "support/kernel_exports.h"
#include "systems.h"

namespace qv::bench {
namespace {

constexpr char kOutputFile[] = BENCH_FOLDER "/batch.out";

UniqueFile Open(const std::string& path, const char* mode) {
    UniqueFile file(std::fopen(path.c_str(), mode));
    if (!file)
        throw std::runtime_error("cannot open " + path);
    return file;
}

// The file is closed on return, so the measurements that follow read complete records.
std::string WriteRecords(int count) {
    const std::string path = Format(BENCH_FOLDER "/records%d.ptn", count);
    const UniqueFile file = Open(path, "wb");
    // Three heading lines, the number that Rewrite() copies before it looks for records.
    std::fputs("Random inputs\r\n        in1 in2\r\n-------\r\n", file.get());
    // A fixed seed gives the same numbers in every run, and the file of 1,000 records is the
    // beginning of the one of 100,000.
    std::mt19937 random(1);
    std::uniform_real_distribution value(0.0, 100.0);
    for (int record = 1; record <= count; ++record)
        std::fprintf(file.get(), "#%-6d %10g %10g\r\n", record, value(random), value(random));
    return path;
}

void RunBatch(System& system, const std::string& dataFile) {
    DataFileReader reader(Open(dataFile, "rb"));
    // The header has to be read here, because the reader is moved into the job below.
    if (reader.ReadHeader(DFH_BATCH, system.project, {}))
        throw std::runtime_error("the header was refused");
    const ExecuterTable exports = ExportsOf(system.engine.kernel);
    BatchJob job(exports, system.project, std::move(reader), Open(kOutputFile, "wb"), {DFW_BATCH, true});
    BatchStep step;
    while ((step = job.ProcessRecord()) == BatchStep::Computed) {
    }
    // The loop stops at the first step that is not Computed, so a failure ends it too. Only
    // EndOfInput followed by a successful Close() counts as a finished batch.
    if (step != BatchStep::EndOfInput || !job.Close())
        throw std::runtime_error("the batch failed");
}

void Rewrite(const std::string& dataFile) {
    const UniqueFile input = Open(dataFile, "rb");
    const UniqueFile output = Open(kOutputFile, "wb");
    char text[100];
    for (int line = 0; line < 3 && std::fgets(text, sizeof text, input.get()); ++line)
        std::fputs(text, output.get());
    // 99 characters and the terminator just fill the text. Each conversion skips white space, line
    // ends included, and the loop stops at the first record that does not give all three fields.
    for (double first, second; std::fscanf(input.get(), "%99s %lg %lg", text, &first, &second) == 3;)
        std::fprintf(output.get(), "%s %10g %10g\r\n", text, first, second);
}

}  // namespace

void PrintPeakMemoryOfBatch(const std::string& dataFile) {
    System system(kSmall);
    RunBatch(system, dataFile);
    const std::string status = ReadWholeFile("/proc/self/status").value();
    // The rest after the label starts with white space, which stol skips, and it stops before the
    // unit.
    std::printf("%ld\n", std::stol(Split(status, "VmHWM:").at(1)));
}

std::vector<Figure> MeasureBatch(const std::string& program) {
    System system(kSmall);
    const std::string many = WriteRecords(100'000);
    const std::string few = WriteRecords(1'000);
    const auto peakMemory = [&](const std::string& file) -> Measurement {
        // Each measurement starts a process of its own, since a peak never falls again within one
        // process.
        return [command = "'" + program + "' '" + file + "'"] { return std::stod(LastLineOf(command)); };
    };
    return {Compare("batch of 100,000 records against fscanf and fprintf", 1, TimeOf([&] { RunBatch(system, many); }),
                    TimeOf([&] { Rewrite(many); })),
            Compare("its peak memory against that of 1,000 records", 1.1, peakMemory(many), peakMemory(few))};
}

}  // namespace qv::bench
