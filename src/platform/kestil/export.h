// Kestil.dll holds what QVWIN, executer and Pendrel share: the profile, the folders and the frame's furniture.
#pragma once

#include <windows.h>

#ifdef kestil_EXPORTS
#define KESTIL_API __declspec(dllexport)
#else
#define KESTIL_API __declspec(dllimport)
#endif
