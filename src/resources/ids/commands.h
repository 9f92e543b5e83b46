// The commands of the menu bar, the context menus, the tool bar and the accelerators (WM_COMMAND ids).
#pragma once

// File
#define IDM_NEW           101
#define IDM_OPEN          102
#define IDM_SAVE          103
#define IDM_SAVEAS        104
#define IDM_REVISIONS     105
#define IDM_DOCUMENTATION 106
#define IDM_VIEWPROJECT   107
#define IDM_VIEWFILE      108
#define IDM_PROJECTINFO   109
#define IDM_EXIT          114
#define IDM_WIZARD        115
#define IDM_NEWEMPTY      118
#define IDM_PRINTWINDOW   120
#define IDM_CAPTUREWINDOW 121
#define IDM_RECENTFIRST   140
#define IDM_RECENTLAST    148
#define IDM_LOADLAYOUT    1020
#define IDM_SAVELAYOUT    1040

// Edit
#define IDM_UNDO       201
#define IDM_DELETE     202
#define IDM_COPYWINDOW 203
#define IDM_INSERT     204
#define IDM_DDELINKS   205

// View
#define IDM_TBALL          248
#define IDM_TBNONE         249
#define IDM_TBMAIN         250
#define IDM_TBVAREDIT      251
#define IDM_TBMATRIX       252
#define IDM_TBWATCH        253
#define IDM_TBTRPLOT       254
#define IDM_TBPLOT3D       255
#define IDM_TBTIMEPLOT     256
#define IDM_STATUSBAR      257
#define IDM_PLOTBLACK      258
#define IDM_PLOTWHITE      259
#define IDM_THICKLINES     260
#define IDM_THINLINES      261
#define IDM_OBJCOMMENTS    262
#define IDM_GRIDLINES      263
#define IDM_TERMLISTON     264
#define IDM_TERMLISTOFF    265
#define IDM_FOCUSTREE      266
#define IDM_SHOWTREE       267
#define IDM_TBSPSHEET      268
#define IDM_TBRULEANA      269
#define IDM_ARRANGEINPUTS  270
#define IDM_ARRANGEOUTPUTS 271
#define IDM_ARRANGEINTERS  272
#define IDM_ARRANGELVS     273
#define IDM_ARRANGERULES   274
#define IDM_CLOSELVEDITORS 275
#define IDM_CLOSERBEDITORS 276
#define IDM_ZOOM100        277
#define IDM_ZOOM75         278
#define IDM_ZOOM50         279

// Debug: the command of a debug mode is IDM_DEBUGMODE + mode. IDM_DEBUGMODE itself stops the running one.
#define IDM_DEBUGMODE        300
#define IDM_DEBUGINTERACTIVE 301
#define IDM_DEBUGFILE        303
#define IDM_DEBUGONLINEVIEW  305
#define IDM_DEBUGONLINEEDIT  306
#define IDM_PATTERN          307
#define IDM_DEBUGBATCH       308
#define IDM_DEBUGSERIAL      310
#define IDM_DEBUGRCU         312

// Analyzer
#define IDM_CLOSEANALYZER  400
#define IDM_TRPLOT         401
#define IDM_TIMEPLOT       402
#define IDM_RULESTATISTICS 403
#define IDM_PLOT3D         404
#define IDM_TRACE          405
#define IDM_RULEANALYZER   406

// The online link. The commands of single targets, 460 to 465, belong to the project tree.
#define IDM_ONLINEWIZARD     450
#define IDM_ONLINECONNECT    451
#define IDM_ONLINEDISCONNECT 452

// Options
#define IDM_TARGETMENU  500
#define CMD_OPTIONS     501
#define IDM_PREFERENCES 504
#define IDM_UNDOHISTORY 511
#define IDM_NOTHING     512
#define IDM_ENGLISH     514
#define IDM_GERMAN      515
#define IDM_ADDONSETUP  520

// Window
#define IDM_TILE         601
#define IDM_CASCADE      602
#define IDM_ARRANGEICONS 603
#define IDM_ARRANGEALL   604

// Help
#define IDM_HELPCONTENTS 701
#define IDM_HELPWINDOW   702
#define IDM_HELPSTART    703
#define IDM_LOCALSUPPORT 704
#define CMD_ABOUT        705
#define IDM_HELPKEYS     706
#define IDM_QUICKTOUR    714
#define IDM_LOCALINDEX   715
#define IDM_WEBHOME      716
#define IDM_WEBSUPPORT   717
#define IDM_WEBNEWS      718
#define IDM_WEBNOTES     719
#define IDM_WEBDEMOS     720

// Understood by whichever window is active
#define IDM_PROPERTIES  1001
#define IDM_CONTEXTMENU 1002
#define IDM_RENAME      1004

// Debug window
#define IDM_WATCHPREFS     1050
#define IDM_WATCHCOLORED   1051
#define IDM_WATCHINTER     1052
#define IDM_WATCHRECONNECT 1053

// Time plot
#define IDM_TPLOTCONFIGURE 1101
#define IDM_TPLOTRESET     1102
#define IDM_TPLOTLIST      1103
#define IDM_TPLOTFREEZE    1105
#define IDM_TPLOTCOLOUR    1106

// Transfer plot
#define IDM_TRPLOTTRACE     1202
#define IDM_TRPLOTRESTART   1203
#define IDM_TRPLOTPANES     1204
#define IDM_TRPLOTSELECTORS 1205
#define IDM_TRPLOTRECOMPUTE 1206

// Objects of the project
#define IDM_NEWINTERFACE  1301
#define IDM_NEWRULEBLOCK  1302
#define IDM_NEWREMARK     1303
#define IDM_COPYRULEBLOCK 1304
#define IDM_COPYREMARK    1307
#define IDM_COPYDDELINK   1400
#define IDM_NEWLV         1401
#define IDM_COPYLV        1402
#define IDM_EDITLV        1403
#define IDM_NEWINPUT      1404
#define IDM_NEWOUTPUT     1405
#define IDM_NEWINTER      1406
#define IDM_ADDRBINPUT    1407
#define IDM_ADDRBOUTPUT   1408
#define IDM_EXCHANGERBLV  1409

// Variable editor
#define IDM_LEARNTERM       1500
#define IDM_NEWTERM         1501
#define IDM_NEWINVERSETERM  1502
#define IDM_LVGRID          1503
#define IDM_LVRANGE         1504
#define IDM_DISTRIBUTETERMS 1505
#define IDM_LEARNALLTERMS   1506
#define IDM_TERMLIST        1507
#define IDM_LVWIZARD        1509
#define IDM_SORTTERMS       1510

// Rule editors
#define IDM_MATRIXEDITOR      1601
#define IDM_SPREADSHEET       1602
#define IDM_MXSPREADSHEET     1650
#define IDM_MXOPERATORS       1651
#define IDM_MXPREFS           1652
#define IDM_MXSWAPAXES        1653
#define IDM_MXGREYSCALE       1654
#define IDM_MXTERMCOLOUR      1655
#define IDM_MXPRISM           1656
#define IDM_MXAGGREGATION     1657
#define IDM_MXDOS             1658
#define IDM_MXCOMPOSITION     1659
#define IDM_SSINSERTROW       1800
#define IDM_SSMATRIX          1801
#define IDM_SSOPERATORS       1802
#define IDM_SSWIZARD          1803
#define IDM_SSUTILITIES       1804
#define IDM_SSSORT            1805
#define IDM_SSCOMPRESSED      1806
#define IDM_SSSTATCOUNTS      1807
#define IDM_SSSTATPERCENTAGES 1808
#define IDM_SSSTATRESET       1809
#define IDM_SSLEARNALL        1815

// 3D plot
#define IDM_3DROTATELEFT  1701
#define IDM_3DROTATERIGHT 1702
#define IDM_3DTILTUP      1703
#define IDM_3DTILTDOWN    1704
#define IDM_3DRECOMPUTE   1705
#define IDM_3DTRACE       1706
#define IDM_3DCLEARTRACE  1707
#define IDM_3DBACKGROUND  1709
#define IDM_3DPALETTE     1710
#define IDM_3DSELECTORS   1711
#define IDM_3DCURSOR      1712

// Rule analyzer
#define IDM_RAVARIABLE        1720
#define IDM_RASORTAGGREGATION 1721
#define IDM_RASORTCOMPOSITION 1722

// Answered by the engine library
#define CMD_GEN_FIRST      10100
#define CMD_GEN_C          10100
#define CMD_GEN_COBOL      10101
#define CMD_GEN_MATLAB     10102
#define CMD_GEN_C_ALIAS    10103
#define CMD_GEN_KBM        10120
#define CMD_GEN_RUNTIME    10122
#define CMD_GEN_CPPCLASS   10128
#define CMD_GEN_VBCLASS    10129
#define CMD_GEN_VBACLASS   10130
#define CMD_GEN_LAST       10130
#define CMD_QUERYTIMESTAMP 10900

// Answered by the add-on library
#define IDM_ADDON      12002
#define IDM_ADDONHELP  12010
#define IDM_ADDONABOUT 12011

// The MDI client numbers the entries of the Window menu from here, clear of every command above.
#define IDM_FIRSTCHILD 30000
