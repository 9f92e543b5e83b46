// The engine's access to the desktop: its windows, its resources, files and other programs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "engine/kernel/engine_box.h"

namespace qv {

void SuppStart(HINSTANCE library, HINSTANCE resources);
HINSTANCE SuppGetResources();  // REXECUTE.DLL

void SuppSetMainWindow(HWND frame);
void SuppSetMdiClient(HWND client);
HWND SuppGetMainWindow();  // the frame; null before it exists

// The owner for a box: the modal dialog or wizard that is open over the frame, or else the frame.
HWND SuppGetOwnerWindow();

void SuppShowBox(const EngineBox& box);

// Modes of SuppOpenFile.
constexpr int SUPPFILE_WRITE = 1;  // an existing file, for reading and writing
constexpr int SUPPFILE_DELETE = 512;
constexpr int SUPPFILE_CREATE = 4097;

// A handle for _lwrite and _lclose, or HFILE_ERROR. Deleting gives no handle: anything else than HFILE_ERROR is
// success.
HFILE SuppOpenFile(const std::string& path, int mode);

// Like GetTempFileName in the temporary folder: with the number 0 it picks a free one and creates the file.
std::optional<std::string> SuppTempFileName(const char* prefix, unsigned number);

// Asks for a file to write, starting in the folder of generated files. The filter is string filterId, its pattern
// string filterId + 2. None when the user cancels.
std::optional<std::string> SuppFileDialog(int titleId, int filterId, const std::string& defaultName);

bool SuppRunCommand(const std::string& commandLine);

// Starts the user's text editor on a file.
bool SuppOpenInEditor(const std::string& path);

}  // namespace qv
