// From the text of a project file to a loaded kernel: four times the rules should take about four times as long.
#include "measure.h"
#include "systems.h"

namespace qv::bench {
namespace {

Measurement TimeToLoad(size_t ruleCount, bool imported) {
    System system(kLarge);
    system.project.ruleBlocks().front()->rules.resize(ruleCount);
    std::string text = ProjectText(system.project);
    if (imported)
        text = ReplaceAll(text, kShellCode, "FOREIGN");
    return TimeOf([=] {
        TestGenerator opened;
        const QvlReadResult result = ReadProjectText(opened.project, text);
        if (result.foreignShell != imported || PrjCountModel(opened.project).rules != static_cast<int>(ruleCount))
            throw std::runtime_error("the project did not read back");
        opened.Load();
    });
}

}  // namespace

std::vector<Figure> MeasureLoading() {
    constexpr size_t kAll = 2401;
    return {
        Compare("opening and loading 2,401 rules against 600", 5, TimeToLoad(kAll, false), TimeToLoad(kAll / 4, false)),
        Compare("the same in import mode", 5, TimeToLoad(kAll, true), TimeToLoad(kAll / 4, true))};
}

}  // namespace qv::bench
