// The project editor and the object windows on its worksheet.
#pragma once

#define IDS_ASK_DELETE_OBJECT 301
#define IDS_NOTHING_TO_LEARN  302
#define IDS_STATUS_HANDOVER   875

// To the worksheet: wParam is the object window that becomes current, or null for the next one.
#define WMU_SELECTOBJECT 1027

#define HELP_PROJECT_EDITOR 140
