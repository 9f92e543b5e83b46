// Services of the frame window.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Sends the frame a WM_COMMAND and returns its answer.
LRESULT FrameCommand(int command, LPARAM lParam = 0);

// Shows the comment popup with the text at a screen point. The same text again leaves the popup where it is.
void FrameShowComment(std::string_view text, POINT screenPoint);
void FrameHideComment();

// The window procedure of the comment popup, class "Quorvel_comment".
LRESULT CALLBACK FrameCommentWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// True while the frame opens and arranges editors by the dozen; they then do not store their positions.
bool FrameIsArranging();

// Asks for a file. A save dialog proposes the project's name, if it has one. Nothing when cancelled.
std::optional<std::string> FrameSelectFile(HWND owner, int filterId, int titleId, bool save);

// Starts the text editor of the preferences on the file, or says that it cannot.
void FrameShowInTextEditor(HWND owner, const std::string& path);

// Starts the backup interval afresh, or holds the frame's timer while someone else counts the minutes.
void FrameRestartBackupTimer();
void FrameStopBackupTimer();
constexpr UINT kBackupTickMs = 60000;

// Has the frame open its DDE conversation with the partner system.
void FramePostPartnerConnect();

// Runs a command that the partner system poked: 1 writes the knowledge-base file named by the text, 2 makes the
// text the partner's folder. Nonzero on success.
int FramePartnerCommand(int type, std::string_view text);

}  // namespace qv
