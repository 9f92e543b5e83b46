/* QVRUN32.DLL computes fuzzy systems from their runtime-table files.
 *
 * The i/o values are numbered from 0, inputs first; the .IO file next to a runtime-table file lists them. There is no
 * call that computes: a Get does so when an input has been set since the last one. Every function that returns BOOL
 * gives FALSE for a bad handle, index or pointer. Threads may share the library; its calls take turns.
 */
#ifndef QVRUN_H
#define QVRUN_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef FUZZYDEFINED
typedef unsigned short FUZZY;
#define FUZZYDEFINED
#endif

typedef DWORD HQVRUN; /* never 0; 32 bits in a 64-bit program too */
typedef UINT QVRIOI;  /* the number of an i/o value */

/* Questions of qvrGetInfo. */
#define QVR_GETINCOUNT  1
#define QVR_GETOUTCOUNT 2
#define QVR_GETDATATYPE 4

/* Answers to QVR_GETDATATYPE. */
#define QVR_INFO_DOUBLE 1025 /* the file has shell units as well as codes */
#define QVR_INFO_FUZZY  1026 /* codes only */

/* Fails for a file that cannot be read, or is truncated or inconsistent. Pass 0 for `reserved`. */
BOOL WINAPI qvrOpen(UINT reserved, LPCSTR path, HQVRUN* handle);
BOOL WINAPI qvrClose(HQVRUN handle);

/* 0 for a bad handle or question. */
UINT WINAPI qvrGetInfo(HQVRUN handle, UINT question);

/* The variable's name, or "variable.term". Fails when the name and its terminator exceed `size`; 34 always suffices. */
BOOL WINAPI qvrGetIONameByIndex(HQVRUN handle, QVRIOI index, UINT size, LPSTR name);

/* In shell units for QVR_INFO_DOUBLE, else in codes. A file of codes does not record the range of an output, which is
 * then given as that of all codes. */
BOOL WINAPI qvrGetIORange(HQVRUN handle, QVRIOI index, double* minimum, double* maximum);

/* Set an input; a value outside its range counts as the nearer end. Shell values need QVR_INFO_DOUBLE. */
BOOL WINAPI qvrSetShellValue(HQVRUN handle, QVRIOI index, double value);
BOOL WINAPI qvrSetCodeValue(HQVRUN handle, QVRIOI index, FUZZY value);

/* Get an input or an output. `isDefault` may be null; it tells whether no rule fired for that output. */
BOOL WINAPI qvrGetShellValue(HQVRUN handle, QVRIOI index, double* value, BOOL* isDefault);
BOOL WINAPI qvrGetCodeValue(HQVRUN handle, QVRIOI index, FUZZY* value, BOOL* isDefault);

/* The external trigger of a trace that Quorvel has started online. Without such a trace it has no effect. */
BOOL WINAPI qvrTrace(HQVRUN handle, BOOL condition);

#ifdef __cplusplus
}
#endif

#endif
