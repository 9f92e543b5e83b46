/* Runs the tables that the init function of online code has copied into its table memory. */
#include "online.h"

/* Included, so that this is one file to compile. The arithmetic comes from qvlibc.c. */
#include "qvinterp.c"

#define QV_ALL_INVALID (~(FLAGS)0)

PTAB* rTabTab;

/* The system that ran last: checking its tables once is enough. */
static BYTE** checkedTables;
static QvSystem checkedSystem;

/* The order in which the init function lays the tables out. */
static const QvByte memoryOrder[] = {TT_IO,     TT_BVRCODE,  TT_BVRSHELL, TT_FUZZYS, TT_4PMBF,  TT_MBF,
                                     TT_XCOM,   TT_WEIGHTS,  TT_MONITOR,  TT_ICL,    TT_FRAT,   TT_DEFUZ,
                                     TT_SHAPES, TT_INFTYPES, TT_PRJID,    TT_RT,     TT_QVLZIP, TT_SIZE};
/* The order in which a download from Quorvel, and a runtime-table file, lay them out. */
static const QvByte downloadOrder[] = {TT_IO,      TT_BVRSHELL, TT_BVRCODE, TT_FUZZYS, TT_4PMBF,  TT_MBF,      TT_XCOM,
                                       TT_WEIGHTS, TT_MONITOR,  TT_ICL,     TT_FRAT,   TT_SHAPES, TT_INFTYPES, TT_PRJID,
                                       TT_RT,      TT_DEFUZ,    TT_IONAMES, TT_QVLZIP, TT_SIZE};
static const QvByte codeTables[] = {TT_IO, TT_FUZZYS, TT_4PMBF, TT_MBF, TT_XCOM, TT_WEIGHTS};

void login4online(void) {
    checkedTables = NULL;
}

/* Finds the size of each table from where the next one of the order begins. */
static int measureTables(const QvByte* order, BYTE** tables, QvSystem* system, unsigned used) {
    unsigned offset[TT_SIZE], i;
    for (i = 0; order[i] != TT_SIZE; ++i) {
        const BYTE* table = (const BYTE*)system->table[order[i]];
        if (!table || table < tables[TT_KBM])
            return 0;
        offset[order[i]] = (unsigned)(table - tables[TT_KBM]);
    }
    return qvMeasureTables(order, offset, used, system->count);
}

static int openTables(BYTE** tables, QvSystem* system) {
    const unsigned used = ((PQVUSHORT)tables[TT_STATE])[QVS_KBMUSED];
    unsigned i;
    for (i = 0; i < TT_SIZE; ++i)
        system->table[i] = tables[i];
    /* A table that the system does not have is empty, and begins where the next one does. */
    if (!tables[TT_BVRCODE])
        system->table[TT_BVRCODE] = system->table[TT_BVRSHELL] = tables[TT_FUZZYS];
    if (tables[TT_MONITOR] == tables[TT_IO])
        system->table[TT_MONITOR] = tables[TT_ICL];
    /* The tables as the init function laid them out, or as a download has written them since. */
    if (!measureTables(memoryOrder, tables, system, used) && !measureTables(downloadOrder, tables, system, used))
        return 0;
    for (i = 0; i < sizeof codeTables; ++i)
        system->count[codeTables[i]] /= sizeof(FUZZY);
    system->count[TT_ICL] /= sizeof(QVUSHORT);
    system->count[TT_FRAT] /= sizeof(FRAT);
    system->top = MAXFUZZY;
    return qvCheck(system);
}

FLAGS Quorvel(BYTE** tables) {
    unsigned state;
    if (!tables[TT_STATE])
        return QV_ALL_INVALID;
    state = ((PQVUSHORT)tables[TT_STATE])[QVS_STATE] & QVS_MASK_STATE;
    if (state == QVS_CR || state == QVS_CY)
        return QV_ALL_INVALID;
    if (tables != checkedTables)
        checkedTables = openTables(tables, &checkedSystem) ? tables : NULL;
    return checkedTables ? qvRun(&checkedSystem) : QV_ALL_INVALID;
}
