// Generates the C of both systems into the current folder, for the benchmark to be linked with.
#include "systems.h"

int main() {
    using namespace qv;
    for (const bench::SystemSize size : {bench::kSmall, bench::kLarge}) {
        bench::System system(size);
        if (!system.RunQuietly(CMD_GEN_C))
            return 1;
        for (const auto& [name, content] : system.host.files) {
            if (!WriteWholeFile(ToLower(name), content))
                return 1;
        }
    }
    return 0;
}
