// The commands of the File menu, and the other ways in which a file reaches the frame.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace qv {

// Replaces the project by an empty one. False when the user would rather keep the present one.
bool NewEmptyProject();
// The same, followed by the offer to generate a skeleton.
bool NewProject();
void RunProjectWizard();

// Opens a project, a window layout or a revision file, whichever the extension says.
bool OpenAnyFile(const std::string& path);
bool SelectAndOpenFile(HWND owner);
void OpenRecentFile(int number);
LRESULT OpenDroppedFile(HDROP drop);

// Both are true only when the project was written.
bool SaveProject();
bool SaveProjectAs();

// Counts the saves that failed in writing, as opposed to those that the user called off.
int FailedSaveCount();

// The name that a save dialog offers.
std::string ProposeFileName();

void LoadLayout();
void SaveLayout();

void ViewProjectFile();
void ViewAnyFile();

// While a partner runs a debug mode, the commands that would replace the project or change the mode are locked.
void FrameEnableFileCommands(bool enable);

}  // namespace qv
