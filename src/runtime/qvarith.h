/* Quorvel's fuzzy arithmetic: fuzzification, the rule operators and defuzzification.
 *
 * The debugger's kernel, the target libraries and the table interpreter all compute with these functions, so they
 * agree to the last code. Everything is C89 and integer, keeps no state, allocates nothing, and is correct where int
 * has 16 bits. Nothing here checks its tables; qvinterp.h does that for tables of unknown origin.
 *
 * `top` is the code of the degree 1.0: 255 for an 8-bit system, else 65535. Results are rounded to the nearest code
 * unless a formula below shows a shift or an integer division.
 */
#ifndef QVARITH_H
#define QVARITH_H

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char QvByte;

/* With 8-bit codes a table of words can start at any address. */
#if defined(QVLIBC8) && defined(__GNUC__)
typedef unsigned short __attribute__((aligned(1))) QvWord;
#else
typedef unsigned short QvWord;
#endif

/* A crisp value or a degree. Only the 8-bit target library stores bytes; everybody else computes an 8-bit system in
 * words with top = 255, which gives the same codes. */
#ifdef QVLIBC8
typedef unsigned char QvCode;
#else
typedef unsigned short QvCode;
#endif

enum {
    QV_PARAMETER_ONE = 128, /* 1.0 as a degree of support, an operator parameter or an S-shape parameter */
    QV_MAX_POINTS = 16,     /* definition points of a term */
    QV_MAX_CONDITIONS = 8,  /* conditions of a rule */
    QV_MAX_TERMS = 32       /* terms of a variable */
};

/* ---- Fuzzification ---- */

/* Writes the degrees of `count` four-point terms, each given by its corners {a, b, c, d}. The plateau b..c includes
 * both ends, so a vertical edge belongs to the term. */
void qvFuzzifyCorners(QvCode x, const QvCode* corners, unsigned count, QvCode top, QvCode* degrees);

/* The same without a division, from {a, rising slope * 2, c, falling slope * 2}; slope 0 is a vertical edge. A slope's
 * rounding adds up along its edge, to at most a quarter of a code for every code of width. */
void qvFuzzifySlopes(QvCode x, const QvCode* slopes, unsigned count, QvCode top, QvCode* degrees);

/* The degree of a term given by pairs (x, y). The list ends after `count` pairs (at least 1) or where x decreases.
 * Outside its points a term keeps the degree of the nearest one. The first segment that reaches x counts, so a step
 * inside a term has the degree on its left; nothing behind that segment is read. */
QvCode qvFuzzifyPolyline(QvCode x, const QvCode* points, unsigned count);

/* The same with every segment bent into an S. At the distance u from its low end a segment of width w has the share
 * (1 - S) r^2 / ((1 - S) r^2 + S) of its height, where r = u / (w - u) and S = shape / 128 (shape is 1..127). */
QvCode qvFuzzifySShape(QvCode x, const QvCode* points, unsigned count, unsigned shape);

/* The corners of a term whose points (listed as above) form a trapezoid of full height. A term that starts at full
 * height has a = b = 0; one that never falls has c = d = top. */
void qvFindCorners(const QvCode* points, unsigned count, QvCode top, QvCode* corners);

/* ---- Rules ----
 *
 * A rule table is a 16-bit group count, low byte first, and then per group: the number of conditions, the number of
 * conclusions, the conditions' slots, and per conclusion its degree of support and its slot. A slot is an index into
 * `values`, the degrees of all terms. A rule yields aggregate * support >> 7, which is merged into its conclusion by
 * maximum or by a sum capped at top. */

/* The method state of a rule block. The three marked states are never compiled and have no routine. */
typedef enum QvOperator {
    QV_OP_FMIN,    /* reserved */
    QV_OP_MIN,     /* partitioned; the table has no degrees of support */
    QV_OP_MINPROD, /* partitioned */
    QV_OP_FMAX,    /* reserved */
    QV_OP_MAX,     /* the table has no degrees of support */
    QV_OP_MAXPROD,
    QV_OP_MINMAXPROD,
    QV_OP_MINAVGPROD,
    QV_OP_GAMMAPROD,
    QV_OP_MINBSUM, /* reserved */
    QV_OP_MMPBSUM,
    QV_OP_MAPBSUM,
    QV_OP_GPBSUM,
    QV_OP_COUNT
} QvOperator;

/* The groups of a partitioned block are sorted into passes by their first condition, which is then left out: that of
 * pass k (from 1) is values[firstSlot + k - 1]. passes[0] is the offset of the first group and passes[k] the length
 * of pass k in bytes. A pass whose condition is 0 costs nothing. */
typedef struct QvRuleBlock {
    const QvByte* rules;
    const QvWord* passes; /* partitioned blocks only, like passCount and firstSlot */
    QvByte passCount;
    QvByte firstSlot;
    QvByte method; /* a QvOperator */
    QvByte parameter;
} QvRuleBlock;

/* Runs one rule block. */
void qvInfer(const QvRuleBlock* block, QvCode* values, QvCode top);

/* Combines the conditions values[slots[0]] .. values[slots[count - 1]], count being 1..8. Gamma truncates as it goes,
 * so give the slots in the table's (ascending) order to get a rule's very result. */
typedef QvCode QvAggregator(const QvCode* values, const QvByte* slots, unsigned count, unsigned parameter, QvCode top);

QvAggregator qvAggregateMinMax; /* ((128 - p) * min >> 7) + (p * max >> 7) */
QvAggregator qvAggregateMinAvg; /* ((128 - p) * min >> 7) + (p * (sum / count) >> 7) */
QvAggregator qvAggregateGamma;  /* product^(1 - p) * (1 - product of complements)^p, resolved to 8 bits */

/* The aggregator of a method state; min and max are min-max with the parameters 0 and 128. */
QvAggregator* qvAggregatorOf(unsigned method);

/* 255 * (x / 255)^(exponent / 255), both arguments being 0..255. */
unsigned qvPower(unsigned x, unsigned exponent);

/* The two halves of qvInfer, for callers that want only one of them linked. */
enum { QV_WITH_SUPPORT = 1, QV_BOUNDED_SUM = 2 };
void qvInferPartitioned(const QvByte* rules, const QvWord* passes, unsigned passCount, const QvCode* firstConditions,
                        QvCode* values, unsigned form);
void qvInferGroups(const QvByte* rules, QvAggregator* aggregate, unsigned parameter, QvCode* values, unsigned form,
                   QvCode top);

/* ---- Defuzzification ----
 *
 * Each function sets the degrees it has read to 0, ready for the next pass. It returns 1 and writes *result, or
 * returns 0 and leaves *result alone when no term fired. `count` is at most 32. */

/* Centre of maximum: sum(degree * centre) / sum(degree). */
int qvDefuzzifyCom(QvCode* degrees, const QvCode* centres, unsigned count, QvCode* result);

/* Weighted COM and fast centre of area: top * sum(degree * centre) / sum(degree * weight). The centres are already
 * scaled by weight / top. */
int qvDefuzzifyWeightedCom(QvCode* degrees, const QvCode* centres, const QvCode* weights, unsigned count, QvCode top,
                           QvCode* result);

/* Mean of maximum: the centre of the first term with the largest degree * weight. `weights` may be null. */
int qvDefuzzifyMom(QvCode* degrees, const QvCode* centres, const QvCode* weights, unsigned count, QvCode* result);

/* The terms of a HYPERCOM output: the positive ones, then the negative ones. */
typedef struct QvHyperTerms {
    const QvCode* centres; /* peaks, not scaled */
    const QvCode* weights; /* heights */
    const QvCode* rows;    /* rowCount rows {x, the degree of each negative term at x}, x ascending */
    QvWord rowCount;
    QvCode span; /* of the output's code range */
    QvByte positiveCount;
    QvByte negativeCount;
} QvHyperTerms;

/* height * (1 - (2 (x - centre) / width)^2); height is 0 when no positive term fired. */
typedef struct QvParabola {
    QvCode height;
    QvCode width;
    QvCode centre;
} QvParabola;

/* HYPERCOM. The positive terms recommend a parabola, as wide as the code range, centred on their weighted COM and as
 * high as the strongest of them. The negative terms warn against values: at each row by the largest degree * row
 * value, linearly in between. The result is the x at which the recommendation exceeds the warning most; there is none
 * when it does so nowhere. `parabola` may be null. */
int qvDefuzzifyHyperCom(QvCode* degrees, const QvHyperTerms* terms, QvCode top, QvParabola* parabola, QvCode* result);

#ifdef __cplusplus
}
#endif

#endif
