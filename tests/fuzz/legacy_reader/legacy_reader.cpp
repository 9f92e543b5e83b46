// The input is the variable file, the object file and the one rule file that serves every block, joined by "<>".
#include "base/bytes.h"
#include "base/text.h"
#include "fuzz/reads_back.h"
#include "model/project/legacy_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = qv::Split(qv::AsText({data, size}), "<>");
    const auto read = [&](const std::string& path) -> std::optional<std::string> {
        const size_t index = path.ends_with(".LVB") ? 0 : path.ends_with(".RLS") ? 1 : 2;
        return index < files.size() ? std::optional(files[index]) : std::nullopt;
    };
    qv::TestProject test;
    qv::PrjReadLegacy(test.project, "OLD.qvp", {.readFile = read});
    qv::RequireReadsBack(test.project);
    return 0;
}
