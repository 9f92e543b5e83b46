// Ids of RKESTIL.DLL. The texts of a tool-bar button have the number of its command.
#pragma once

#define IDS_KESTIL_READY            1
#define IDS_KESTIL_READING          2
#define IDS_KESTIL_WRITING          3
#define IDS_KESTIL_ALL_FILES        4
#define IDS_KESTIL_PASSWORD_WRONG   5
#define IDS_KESTIL_PASSWORD_SHORT   6
#define IDS_KESTIL_PASSWORD_DIFFERS 7

#define IDC_KESTIL_OLD_PASSWORD   101
#define IDC_KESTIL_PASSWORD       102
#define IDC_KESTIL_PASSWORD_AGAIN 103
#define IDC_KESTIL_PERCENT_TEXT   104
#define IDC_KESTIL_PERCENT_BAR    105
