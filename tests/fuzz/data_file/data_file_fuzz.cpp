// Whatever the index has counted in a data file must read again, in any order, as it did the first time.
#include <cstdint>
#include <cstdlib>

#include "debug/logic/record_index.h"
#include "support/linear_project.h"
#include "support/memory_file.h"
#include "support/project_text.h"

namespace {

using namespace qv;

// Open keeps one static instance, so the demo text is parsed once per process and each input meets
// the same variables.
struct Demo : TestProject {
    Demo() { ReadProjectText(project, DemoProject().Text()); }
};

std::optional<DataFileReader> Open(std::string_view content, DataFilePurpose purpose) {
    static const Demo demo;
    DataFileReader reader(FileHolding(content));
    reader.EstimateRecords();
    if (reader.ReadHeader(purpose, demo.project, [](const std::string&) { return true; }))
        return std::nullopt;
    return reader;
}

// Takes the reader by value and uses it up; without a reader the list stays empty.
std::vector<std::vector<double>> ReadInOrder(std::optional<DataFileReader> reader) {
    std::vector<std::vector<double>> records;
    std::vector<double> values(reader ? reader->names().size() : 0);
    while (reader && reader->ReadRecord(values) == DataRead::Record)
        records.push_back(values);
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    ReadInOrder(Open(content, DFH_NAMES));
    ReadInOrder(Open(content, DFH_SAMPLES));

    if (std::optional<DataFileReader> reader = Open(content, DFH_FILEMODE)) {
        // A second reader supplies the expected records, since the first one is moved into the
        // index below.
        const auto records = ReadInOrder(Open(content, DFH_FILEMODE));
        IndexedDataFile file(std::move(*reader));
        file.BuildIndex([](int) { return true; });
        // Going backwards keeps a read from simply carrying on where the last one ended. Record
        // numbers start at 1, so record 3 is compared with records[2]; at() throws if the index
        // counted more records than were read in order.
        for (int number = file.recordCount(); number >= 1; --number) {
            if (file.Read(number).value().values != records.at(static_cast<std::size_t>(number - 1)))
                std::abort();
        }
    }
    return 0;
}
