// The optional neuro-fuzzy add-on library, bound by export ordinal.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qv {

// Lent to AddonSetProject in a global-memory block.
struct AddonProject {
    char* name;  // without extension; "*" for an unnamed project
    std::int16_t crispInputs;
    std::int16_t defuzzifiedOutputs;
};

// The arguments of AddonSetEnableState.
constexpr int kAddonDisabled = 1;
constexpr int kAddonEnabled = 4;

struct AddonApi {
    HMODULE module = nullptr;

    int(WINAPI* AddonModifyMenu)(HWND frame, int menuCount, std::int16_t* menuIndexTable) = nullptr;
    int(WINAPI* AddonEvaluateCommand)(WPARAM wParam, LPARAM lParam) = nullptr;
    void(WINAPI* AddonSetEngine)(HMODULE executer) = nullptr;
    void(WINAPI* AddonParserText)(const char* text) = nullptr;
    void(WINAPI* AddonParserEvent)(int code, int integer, double value) = nullptr;
    // `position` is 1 for the first, 2 for the last and 3 for any other term; points (x, y) and bounds are codes.
    void(WINAPI* AddonPutTerm)(int lvId, double codeRange, int termIndex, int reserved, int position, int pointCount,
                               const double* points, int open, double low, double high) = nullptr;
    void(WINAPI* AddonPutRule)(int block, int rule, double dos, double low, double high, int reserved) = nullptr;
    void(WINAPI* AddonSetProject)(HGLOBAL project, HFONT font) = nullptr;
    void(WINAPI* AddonProjectSaved)(const char* path) = nullptr;
    int(WINAPI* AddonInit)(int reserved) = nullptr;

    // An add-on may lack these four: test before calling.
    void(WINAPI* AddonSamplesBegin)(const char* path, int inputColumns, int otherColumns, int records, const int* ids,
                                    const int* termIndices, const char* const* names) = nullptr;
    int(WINAPI* AddonSamplesAdd)(const double* values, int record) = nullptr;
    void(WINAPI* AddonSamplesEnd)(int records, int failed) = nullptr;
    void(WINAPI* AddonSetEnableState)(int state) = nullptr;
};

// The loaded add-on, or null when there is none.
const AddonApi* Addon();

// Fetches the entries; false, and no add-on, when the library lacks one that is required.
bool AppBindAddon(HMODULE module);
void AppUnbindAddon();

}  // namespace qv
