// The file of the current project: its name, and opening, saving and closing it.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

// ---- Opening and closing

struct PrjOpenMode {
    bool legacy = false;     // The path names a ".qvp" project, which is imported from its record files.
    bool check = false;      // Make sure that the file exists, and ask about unsaved changes first.
    bool keepName = false;   // The file is a temporary copy: no lock, and the project keeps its present path.
    bool byPartner = false;  // The partner asks, so the open is not refused while it controls the program.
};

// Replaces the current project with the one in the file. A file with errors counts as opened: what was sound stays,
// and the rest is in the error list.
bool PrjOpen(const std::string& path, PrjOpenMode mode = {});

// Takes a window layout (".cfg") or a revision file (".rev"). False for any other extension.
bool PrjOpenAuxFile(HWND frame, const std::string& path);

// Asks whether to save a changed project, and saves it on Yes. IDYES (also when there was nothing to ask), IDNO, or
// IDCANCEL (also when the save failed, and while a project is loading).
int PrjQuerySaveChanges();

// Ends debugging, discards the model and releases the file. Asks nothing.
void PrjClose();

// Empties the model, the error list and the undo history.
void PrjDiscardModel();

// Closes the held project file and removes its lock file.
void PrjUnlockFile();

// True while a file is being read. Other programs can send requests while the reader shows a box; whatever would save,
// close or run the half-built project must be refused.
bool PrjIsLoading();

// ---- Saving

struct PrjWriteMode {
    bool setLastChange = false;  // Date the project today.
    bool layout = false;         // Write the window layout too, if the preferences ask for it.
    bool backup = false;         // The file is a copy: no lock, no ".BAK" left, and the partner is not told.
};

// Writes the project; headerPath gives the name in the file's header. After a failure, which is reported, the previous
// file is still there.
bool PrjWriteFile(const std::string& path, const std::string& headerPath, PrjWriteMode mode);

// Writes the project to its own path and, if that worked, clears the modified flag.
bool PrjSave();

// Likewise under a new path, which then becomes the project's.
bool PrjSaveAs(const std::string& path);

// Counts one minute, and writes a backup copy of a changed project when one is due.
void PrjBackupTick();
void PrjResetBackupTicks();

// ---- The project's name

enum class PathPart { FullPath = 1, FileName, Name /* up to the first '.' */, Directory /* with its backslash */ };

std::string PrjGetPathPart(PathPart part);

// Makes the path current and puts it at the top of the recent files.
void PrjSetName(const std::string& path);

// Gives the project the name of one that was never saved.
void PrjSetDefaultName();
bool PrjHasDefaultName();

// After opening a project that arrived in a temporary file, from a target or a revision: it takes the path without
// becoming a recent file. The mark stays until Save As or until the project is discarded.
void PrjSetNameFromTarget(const std::string& path);
bool PrjIsFromTarget();

// Shows the project's name in the frame's title, with "*" when modified.
void PrjUpdateTitle(bool modified);

}  // namespace qv
