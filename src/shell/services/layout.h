// The window layout that is kept beside a project (X.CFG for X.QVL).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win/window.h"
#include "shell/services/logic/layout_rect.h"

namespace qv {

enum LayoutKind {
    LAYOUT_FRAME = 1,
    LAYOUT_PROJECT,
    LAYOUT_TREE,
    LAYOUT_DEBUG,
    LAYOUT_FILEMODE,
    LAYOUT_LVEDIT,
    LAYOUT_RBEDIT,
    LAYOUT_PLOT3D,
    LAYOUT_TRPLOT,
    LAYOUT_TIMEPLOT,
    LAYOUT_RULEANA,
};

// Whether a path names the layout file itself or the project that it belongs to.
enum class LayoutPath { OfProject, Given };

// True while stored positions are applied. A window created then takes its place from LayoutGetRect.
bool LayoutIsApplying();

// The stored place of the window of that kind which is being opened.
std::optional<LayoutRect> LayoutGetRect(LayoutKind kind);

// Opens an editor as an MDI child at the stored place of its kind while a layout is being applied and the user keeps
// window places, else at `place`; minimised or maximised as it was stored. Null when the window refused to open.
HWND LayoutCreateMdiChild(LayoutKind kind, const char* className, const std::string& title, WindowPlace place,
                          DWORD style, const void* params);

LayoutRect LayoutGetWindowRect(HWND window);
void LayoutPlaceWindow(HWND window, const LayoutRect& rect);

// Both show their own warnings. A layout file that does not exist is no error worth one.
bool LayoutWrite(const std::string& path, LayoutPath meaning);
bool LayoutRead(const std::string& path, LayoutPath meaning);

// Places the frame, the project editor and the tree and opens the editors of the layout that was read.
void LayoutApplyEditors();

// Opens the stored analyzers and places the debug window; for the start of a debug mode.
void LayoutApplyDebug();

// Places the windows of one kind up to LAYOUT_RBEDIT; returns whether the layout had a place for them.
bool LayoutApplyKind(LayoutKind kind);

// Remember the debug window with the analyzers, and the file-mode window, before they close.
void LayoutCollectDebug();
void LayoutCollectFileMode();

// Forgets the places of the frame and the editors; with `all` also those of the debug windows.
void LayoutFreeTables(bool all);

// The work above needs every kind of window, so the application supplies it (see AppState::layout).
class LayoutKeeper {
public:
    virtual bool IsApplying() const = 0;
    virtual std::optional<LayoutRect> GetRect(LayoutKind kind) const = 0;
    virtual bool Write(const std::string& path, LayoutPath meaning) = 0;
    virtual bool Read(const std::string& path, LayoutPath meaning) = 0;
    virtual void ApplyEditors() = 0;
    virtual void ApplyDebug() = 0;
    virtual bool ApplyKind(LayoutKind kind) = 0;
    virtual void CollectDebug() = 0;
    virtual void CollectFileMode() = 0;
    virtual void FreeTables(bool all) = 0;

protected:
    ~LayoutKeeper() = default;
};

}  // namespace qv
