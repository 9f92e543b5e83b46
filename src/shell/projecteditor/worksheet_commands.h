// What the menus and the tool bar do on the worksheet.
#pragma once

#include <windows.h>

namespace qv {

class Worksheet;

// The answer to WM_COMMAND.
LRESULT WsRunCommand(Worksheet& sheet, int command, LPARAM lParam);

// The menu of the current object if `point` lies in it, else that of the background.
LRESULT WsShowContextMenu(Worksheet& sheet, POINT point);

}  // namespace qv
