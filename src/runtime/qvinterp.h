/* The interpreter: computes a fuzzy system from its runtime tables, wherever they are kept. */
#ifndef QVINTERP_H
#define QVINTERP_H

#include "qvarith.h"
#include "qvtables.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Where the tables are, as arrays of their element types (see qvtables.h). Only TT_IO and TT_FUZZYS are written. */
typedef struct QvSystem {
    /* Filled by the owner of the tables. */
    void* table[TT_SIZE];
    unsigned count[TT_SIZE]; /* elements */
    QvCode top;
    /* Filled by qvCheck. */
    unsigned inputValues; /* TT_IO holds the input values and then the output values */
    unsigned outputValues;
    unsigned outputs; /* variables */
    int slopes;       /* TT_4PMBF holds slopes, not corners */
} QvSystem;

/* One of the values in TT_IO. */
typedef struct QvValueInfo {
    QvCode minimum; /* the tables hold no range for an output or a degree: then 0..top */
    QvCode maximum;
    unsigned long flag; /* its bit in the result of qvRun; 0 for an input */
} QvValueInfo;

/* Given the offsets of the tables in `order` (which ends with TT_SIZE) and the end of the last one, stores their
 * extents, in the unit of the offsets. Returns 0 when the offsets do not ascend. */
int qvMeasureTables(const QvByte* order, const unsigned* offset, unsigned end, unsigned* extent);

/* Checks every count, offset and slot that qvRun will use. Returns 0 when the tables are not a sound system. */
int qvCheck(QvSystem* system);

/* One pass over checked tables, from the input values in TT_IO to the output values. The result has one bit per
 * output variable, the last one in bit 0; it is set when no rule fired and the output took its default. */
unsigned long qvRun(const QvSystem* system);

/* Describes the value number `index` of checked tables; there must be such a value. */
QvValueInfo qvDescribeValue(const QvSystem* system, unsigned index);

#ifdef __cplusplus
}
#endif

#endif
