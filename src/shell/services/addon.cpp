/*
 * Keeps one table of add-on entry points, filled by AppBindAddon and handed out by Addon only
 * while its module is set. A missing required entry empties the whole table again.
 */
#include "shell/services/addon.h"

#include "platform/win/handles.h"

namespace qv {
namespace {

AddonApi api;

template <typename Function>
bool Bind(int ordinal, Function& entry) {
    entry = FindExport<Function>(api.module, MAKEINTRESOURCEA(ordinal));
    return entry != nullptr;
}

}  // namespace

const AddonApi* Addon() {
    return api.module ? &api : nullptr;
}

bool AppBindAddon(HMODULE module) {
    // Set first, because Bind looks the entries up in this module.
    api.module = module;
    const bool usable = Bind(2, api.AddonModifyMenu) && Bind(3, api.AddonEvaluateCommand) &&
                        Bind(4, api.AddonSetEngine) && Bind(5, api.AddonParserText) && Bind(6, api.AddonParserEvent) &&
                        Bind(7, api.AddonPutTerm) && Bind(8, api.AddonPutRule) && Bind(9, api.AddonSetProject) &&
                        Bind(10, api.AddonProjectSaved) && Bind(30, api.AddonInit);
    // The import of samples needs all three of its entries, and callers test the first.
    if (!(Bind(31, api.AddonSamplesBegin) && Bind(32, api.AddonSamplesAdd) && Bind(33, api.AddonSamplesEnd)))
        api.AddonSamplesBegin = nullptr;
    // The result is ignored: this entry may be missing.
    Bind(34, api.AddonSetEnableState);
    if (!usable)
        AppUnbindAddon();
    return usable;
}

void AppUnbindAddon() {
    // Clears the table only; the library itself is not freed here.
    api = {};
}

}  // namespace qv
