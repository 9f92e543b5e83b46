// The project editor and the object windows on its worksheet.
#pragma once

#define IDS_ASK_DELETE_OBJECT 301
#define IDS_NOTHING_TO_LEARN  302
#define IDS_STATUS_HANDOVER   875

// To an object window: answers the address of its WsObjectDesc.
#define WMU_GETOBJINFO 1025
// To the worksheet: wParam is the object window that becomes current, or null for the next one.
#define WMU_SELECTOBJECT 1027
// To an object window after a drop: wParam and lParam are its new position on the worksheet.
#define WMU_OBJECTMOVED 1029
// To an object window: wParam is the cursor of its next drag.
#define WMU_SETDRAGCURSOR 1124

#define HELP_PROJECT_EDITOR 140
