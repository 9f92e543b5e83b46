/* What code generated with the ONLINE_CODE option needs beyond qvlibc.h. Compile online.c with it. */
#ifndef ONLINE_H
#define ONLINE_H

#include "qvlibc.h"
#include "qvtables.h"

/* The init function sets these before it fills the table of tables, so they name its buffer directly. */
#define __TRC_STATUS     TrcBuf[TRC_STATUS]
#define __TRC_MAXSTEP    TrcBuf[TRC_MAXSTEP]
#define __TRC_STEPWIDTH  TrcBuf[TRC_STEPWIDTH]
#define __TRC_STP_CNTDWN TrcBuf[TRC_STP_CNTDWN]

#ifdef __cplusplus
extern "C" {
#endif

/* The table of tables of the system that logged in last. */
extern PTAB* rTabTab;

/* Announces that the tables of rTabTab are about to be filled anew. */
void login4online(QV_NO_ARGUMENTS);

/* One pass over a system's tables, from the inputs in TT_IO to the outputs; returns one bit per output that took its
 * default. A system that is stopped (QVS_CR, QVS_CY), not initialised or damaged is left alone, and every bit is set.
 */
#ifdef QV_KRC
FLAGS Quorvel();
#else
FLAGS Quorvel(BYTE** tables);
#endif

#ifdef __cplusplus
}
#endif

#endif
