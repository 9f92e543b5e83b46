// Every export of executer.dll: X(ordinal, name, result, parameters).
//
// The library's module definition file, the declarations that its code is checked against and QVWIN's binding table
// are all made from this list. Unless noted, a result is 1 for done and 0 for refused.
#pragma once

// clang-format off

// The exports that QVWIN binds.
#define QV_EXECUTER_BOUND_EXPORTS(X) \
    /* Loading and changing the knowledge base. Terms are counted from 0. */ \
    X(5, LoadKB, int, ()) \
    X(8, SetBaseVarRange, int, (LvId id, double min, double max)) \
    X(9, SetTargetBaseVarRange, int, (LvId id, uint16_t minDef, uint16_t maxDef)) \
    X(10, SetDefault, int, (LvId id, double value)) \
    X(11, SetTermPoints, int, (LvId id, int term, int pointCount, const TermPoint* points, TermShape shape)) \
    X(20, SetDefuzzification, int, (LvId id, ItfcMethod method)) \
    /* Values and the inference pass. The first three answer over the bus. */ \
    X(12, GetXCoMValues, int, (LvId id, int termCount)) \
    X(16, GetCrispValue, int, (LvId id)) \
    X(17, GetFuzzyValues, int, (LvId id, int termCount)) \
    /* degrees[0] is the aggregation, then comes one composition per conclusion. */ \
    X(18, GetAggrComp, int, (int kind, int block, int conditionCount, int conclusionCount, const AggrCompQuery* query, \
                             double* degrees)) \
    X(19, SetCrispValue, int, (LvId id, double value)) \
    X(27, FuzzyTask, int, (int notify)) \
    X(28, ExitFuzzyTask, int, ()) \
    X(30, endCI, int, ()) \
    /* Build profile and checks; see profile_codes.h. */ \
    X(46, TSCheckTraceBufferSize, uint32_t, (int reset, uint32_t size, uint16_t* steps, BaseType baseType, \
                                             int valueCount)) \
    X(51, TSGetSysCapability, uint32_t, (uint32_t code)) \
    X(52, TSGetSysRestriction, uint32_t, (uint32_t code)) \
    X(53, TSCheckShape, int, (int, int, int, int, int, int)) \
    X(54, TSCheckDoS, int, (double* dos)) \
    X(55, TSCheckAggrComp, int, (int operatorClass, int kind, double* parameter)) \
    X(59, TSCheckIOMapping, int, (WindowHandle owner, const char* text, int* errorPosition)) \
    X(61, TSGetFuzzification, uint32_t, (int forInputs)) \
    X(62, TSGetShapePeak, uint16_t, (int pointCount, const TermPoint* points)) \
    X(82, TSComputeMinGrid, int, (double min, double max, int codeMin, int codeMax, double* step)) \
    /* The program shell; see shell_messages.h. The sizes of TSGetShellName include the terminator. */ \
    X(56, TSModifyMainMenu, int, (WindowHandle frame, int menuCount, int16_t* menuPositions)) \
    X(57, TSEvaluateCommand, int, (unsigned command, const char* text)) \
    X(58, TSGetShellName, void, (char* title, int titleSize, char* code, int codeSize)) \
    X(60, TSInit, int, (WindowHandle mdiClient)) \
    X(71, TSnose, int, (uint32_t flags, const char* projectPath)) \
    X(72, TSTransfer, int, (const char* data, int size)) \
    X(73, TSSetGlobalOptions, int, (const ShellOptions* options)) \
    X(74, TSParserEvent1, int, (int event, const void* record)) \
    X(75, TSParserEvent2, int, (int event, const void* record)) \
    X(76, TSProjectMessage, intptr_t, (uint32_t code, intptr_t argument)) \
    /* Plots. A 3D row has steps + 1 points and steps cells; a transfer plot column has ySteps cells. */ \
    X(77, TSConfigTrPlotComputation, int, (LvId x, LvId y, LvId output, int xSteps, int ySteps, int colourCount)) \
    X(78, TSComputeTrPlot, int, (uint8_t* colours)) \
    X(80, TSConfig3DPlot, int, (LvId x, LvId y, LvId output, int steps, int colourCount, int stride, int reverseY)) \
    X(81, TSCompute3DPlot, int, (uint8_t* colours, uint8_t* valid, uint16_t* values)) \
    X(83, TSGetDefuzPolygon, int, (DefuzPolygonQuery* query, int view)) \
    /* Trace, serial link and online link; see online_codes.h. */ \
    X(47, TSStartTrace, int, (int recorder, int trigger, int maxSteps, int stepWidth)) \
    X(48, TSStopTrace, int, (int recorder)) \
    X(49, TSGetTraceInfo, int, (int recorder, int* status, int* recordedSteps, int* maxSteps, int* stepWidth, \
                                int* possibleSteps, int* bufferBytes)) \
    X(50, TSGetTraceBuffer, int, (int recorder, int code, double* values, char* timeText, int timeTextSize)) \
    X(79, TSSerialLink, int, (int code, WindowHandle window)) \
    X(84, TSInitTerminalPage, int, (_PROPSHEETPAGEA* page)) \
    X(85, TSOnline, intptr_t, (WindowHandle owner, int action, int argument)) \
    /* Values for outside clients; `by` is EXTLINK_BY_ID or EXTLINK_BY_INDEX. */ \
    X(90, ExtLinkGetLvIndex, int, (const char* name, int by, int* variable, int16_t* kind)) \
    X(91, ExtLinkGetCrispValue, int, (int by, int variable, double* value, int announce)) \
    X(92, ExtLinkSetCrispValue, int, (int by, int variable, double value)) \
    X(98, ExtLinkGetFuzzyValues, int, (int by, int variable, int term, double* degrees, int announce)) \
    X(99, ExtLinkSetFuzzyValue, int, (int by, int variable, int term, double degree)) \
    /* `to` names the form of the result; the value is in the other form. */ \
    X(100, ExtLinkIndexConversion, int, (int value, int to, int* converted)) \
    /* The debug bus; see bus_messages.h. */ \
    X(201, DBGControlStartSession, int, (intptr_t unused)) \
    X(202, DBGControlEndSession, void, ()) \
    X(203, DBGControlSendMessage, int, (unsigned type, WindowHandle sender, uintptr_t wParam, intptr_t lParam)) \
    X(204, DBGControlLogonWindow, int, (WindowHandle window, uint32_t flags)) \
    X(205, DBGControlLogoffWindow, int, (WindowHandle window)) \
    X(206, DBGControlSetExclusive, int, (WindowHandle window))

// The exports that are there for the add-on and other outside callers only.
#define QV_EXECUTER_OUTSIDE_EXPORTS(X) \
    X(14, SetInference, int, (int block, RuleOperators operators)) \
    X(21, SetFuzzyValue, int, (LvId id, int term, double degree)) \
    X(93, ExtLinkSetDoS, int, (int block, int rule, double dos)) \
    X(94, ExtLinkSendMessage, int, (unsigned message, uintptr_t wParam, intptr_t lParam)) \
    X(95, ExtLinkNeuroChange4PMBF, int, (double value, int by, int variable, int leftTerm, int centreTerm, \
                                         int rightTerm)) \
    X(96, ExtLinkGetRange, int, (int by, int variable, double* min, double* max)) \
    X(97, ExtLinkGetTermIndex, int, (int, int, int, int, int, int)) \
    X(150, MCUGetSortedITFC, int, (int, int, int))

#define QV_EXECUTER_EXPORTS(X) QV_EXECUTER_BOUND_EXPORTS(X) QV_EXECUTER_OUTSIDE_EXPORTS(X)

// clang-format on
