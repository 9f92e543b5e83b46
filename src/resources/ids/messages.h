// Window messages that reach or leave the frame window. Other programs and libraries rely on the numbers.
#pragma once

// Controller messages: the engine library and the document writer send them to the frame.
#define CTLM_LOADPROJECT   22025  // wParam project name, lParam temporary file: GlobalAlloc'ed texts that the frame frees
#define CTLM_SAVEPROJECT   22026  // lParam: const char* path of the copy to write; answers nonzero on success
#define CTLM_FATALEXIT     22027  // wParam: exit code
#define CTLM_QUERYPRJNAME  22028
#define CTLM_MODALBOX      22029  // wParam 1 before, 0 after a modal box
#define CTLM_SENDTELEGRAM  22030  // wParam length (low byte), lParam the data
#define CTLM_SERIALCYCLE   22031  // posted to the debug window, not the frame
#define CTLM_UPLOADED      22032  // as CTLM_LOADPROJECT, with the target's project id as the name
#define CTLM_ONLINECHANGED 22033

// Remote control and the partner system. Each carries RCUM_TAG in wParam; see shell/services/remote_records.h.
#define RCUM_TAG            19282
#define RCUM_FILESTATE      2324
#define RCUM_SETSTATE       2325
#define RCUM_GETITFC        2327
#define RCUM_PARTNERLEAVE   2331
#define RCUM_PARTNERHELLO   2332
#define RCUM_GETONLINEINDEX 2334
#define RCUM_SETCRISPVALS   2335
#define RCUM_COMPUTE        2336
#define RCUM_GETCRISPVALS   2337
#define RCUM_GETSTATE       2338
#define RCUM_SETCRISPVAL    2339

// Private messages of the frame
#define WMU_PARTNERCONNECT   1026
#define WMU_PARTNERTGMREPLY  1028
#define WMU_PARTNERCONNECTED 1030
#define WMU_COMMENTLAYOUT    2580
#define WMU_BACKUPTIMER      6035  // wParam 1 restarts, 0 stops the backup timer

// Sent to every descendant of the frame after a preference has changed
#define WMU_PLOTBKCHANGED     6025
#define WMU_THICKLINESCHANGED 6026
#define WMU_TBWATCH           6027
#define WMU_TBTIMEPLOT        6028
#define WMU_TBPLOT3D          6029
#define WMU_TBTRPLOT          6030
#define WMU_TBVAREDIT         6031
#define WMU_TBSPSHEET         6032
#define WMU_TBMATRIX          6033
#define WMU_TBRULEANA         6034
#define WMU_FILEFORMATCHANGED 6036
#define WMU_DIGITSCHANGED     6037
#define WMU_GRIDCHANGED       6038
#define WMU_EDITDDECHANGED    6039
#define WMU_WATCHINTERCHANGED 6040
#define WMU_MATRIXPREFCHANGED 6041
