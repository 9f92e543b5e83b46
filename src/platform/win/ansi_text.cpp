#include "platform/win/ansi_text.h"

#include <windows.h>

namespace qv {

std::string AnsiUpper(std::string text) {
    CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string AnsiLower(std::string text) {
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string AnsiFromOem(std::string_view text) {
    std::string result(text);
    OemToCharBuffA(result.data(), result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string OemFromAnsi(std::string_view text) {
    std::string result(text);
    CharToOemBuffA(result.data(), result.data(), static_cast<DWORD>(result.size()));
    return result;
}

}  // namespace qv
