/* The numbers of the runtime tables and of their status words. They are part of the runtime-table file and of the
 * online protocol, and must never change. */
#ifndef QVTABLES_H
#define QVTABLES_H

typedef enum QvTable {
    TT_PRJID,    /* bytes: time stamp, project id, access code */
    TT_TRCBUF,   /* trace control words and records; kept by the target */
    TT_MONITOR,  /* codes: the monitor buffer, or an alias of TT_IO */
    TT_4PMBF,    /* codes: corners or slopes of every input term, then the rows of the HYPERCOM outputs */
    TT_XCOM,     /* codes: the centre of every output term */
    TT_TABOFS,   /* words: the offsets of all tables */
    TT_IONAMES,  /* bytes: the zero-terminated names of the i/o values */
    TT_KBM,      /* the whole table memory */
    TT_QVLZIP,   /* bytes: the compressed project text */
    TT_BVRSHELL, /* doubles: minimum, maximum and grid of every i/o value */
    TT_BVRCODE,  /* codes: minimum and span of every i/o value */
    TT_MBF,      /* codes: 16 points (x, y) of every input term */
    TT_WEIGHTS,  /* codes: the weight of every output term */
    TT_STATE,    /* words: see QVS_ below */
    TT_ICL,      /* words: the configuration */
    TT_FRAT,     /* words: the pass tables of the partitioned rule blocks */
    TT_DEFUZ,    /* bytes: the method letter of every output */
    TT_SHAPES,   /* bytes: kind and parameter of every input term */
    TT_INFTYPES, /* bytes: parameter and method state of every rule block */
    TT_RT,       /* bytes: the rule tables */
    TT_IO,       /* codes: the i/o values */
    TT_FUZZYS,   /* codes: the degrees of all terms */
    TT_PTRCBUF,  /* reserved */
    TT_SIZE
} QvTable;

/* The words of TT_STATE. */
enum { QVS_STATE, QVS_IOSZE, QVS_DTIO, QVS_KBMSIZE, QVS_KBMUSED, QVS_QVLSIZE, QVS_QVLUSED, QVS_TRCSIZE, QVS_SIZE };

/* The fields of the word QVS_STATE. */
enum {
    QVS_MASK_STATE = 7,
    QVS_HG = 1, /* hot green */
    QVS_CR = 2, /* cold red */
    QVS_CY = 3, /* cold yellow */
    QVS_CG = 4, /* cold green */
    QVS_MASK_VERSION = 0x0F00,
    QVS_VERSION = 0x0200
};

/* The control words at the start of TT_TRCBUF. */
enum { TRC_STATUS, TRC_MAXSTEP, TRC_STEPWIDTH, TRC_ON, TRC_STP_CNTDWN, TRC_SW_CNTDWN, TRC_SIZE };

/* Values of the word TRC_STATUS. */
enum { TRC_STOP = 0, TRC_WAITING = 8, TRC_EXT_TRIGGER = 16 };

#endif
