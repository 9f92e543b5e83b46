// Stands before every resource script.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "resources/ids/common.h"

// clang-format off
#ifdef QV_GERMAN
#define TR(english, german) german
#else
#define TR(english, german) english
#endif

// Each library holds one language, which must be found whatever the thread's locale is.
LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL

#define SHELL_FONT  FONT 8, "MS Shell Dlg", 400, 0, 1
#define MODAL_STYLE STYLE DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define PAGE_STYLE  STYLE DS_SHELLFONT | WS_CHILD | WS_DISABLED | WS_CAPTION
#define CHILD_STYLE STYLE DS_SHELLFONT | WS_CHILD | WS_VISIBLE
    // clang-format on
