#include "qvarith.h"

#include <limits.h>

/* Exactly 32 bits wherever such a type exists, so that a PC overflows where a target would. */
#if UINT_MAX >= 0xFFFFFFFFUL
typedef unsigned int QvLong;
#else
typedef unsigned long QvLong;
#endif

#define QV_PARAMETER_BITS 7

/* The work of the routines that generated code calls once for each variable or block. Its library includes this file
 * and calls them straight from the routines that only hand over its registers: against their work a further call
 * costs a good deal, so a compiler that can is asked to build them in. */
#ifdef __GNUC__
#define QV_INTO_CALLERS static __inline__ __attribute__((always_inline))
#else
#define QV_INTO_CALLERS static
#endif

/* ---- Sums beyond 32 bits ---- */

/* high * 65536 + low. C89 has no wider integer, and a small processor would pay dearly for one. */
typedef struct QvWide {
    QvLong high;
    QvLong low;
} QvWide;

/* Keeps a remainder, shifted left by a byte, within 32 bits. */
#define QV_DIVISOR_LIMIT 0x800000UL

static void wideAdd(QvWide* sum, QvLong value) {
    sum->low += value & 0xFFFFU;
    sum->high += (value >> 16) + (sum->low >> 16);
    sum->low &= 0xFFFFU;
}

static QvWide wideProduct(QvLong value, unsigned factor) {
    QvWide product;
    product.high = (value >> 16) * factor;
    product.low = 0;
    wideAdd(&product, (value & 0xFFFFU) * factor);
    return product;
}

/* The rounded quotient, which must fit 16 bits. The divisor is below QV_DIVISOR_LIMIT; the dividend is used up. */
static unsigned wideDivide(QvWide* dividend, QvLong divisor) {
    QvLong upper, lower;
    wideAdd(dividend, divisor >> 1);
    /* Most sums fit 32 bits, and then one division does. */
    if (dividend->high <= 0xFFFFU)
        return (unsigned)((dividend->high << 16 | dividend->low) / divisor);
    upper = dividend->high << 8 | dividend->low >> 8;
    lower = upper % divisor << 8 | (dividend->low & 0xFFU);
    return (unsigned)(upper / divisor << 8 | lower / divisor);
}

/* scale * part / whole, at most scale; whole is not 0. Both lose the bits that cannot show in 16 bits of result. */
static unsigned wideShare(const QvWide* part, const QvWide* whole, unsigned scale) {
    unsigned dropped = 0;
    QvLong divisor;
    QvWide scaled;
    if (part->high > whole->high || (part->high == whole->high && part->low >= whole->low))
        return scale;
    while (dropped < 16 && whole->high >> dropped >= QV_DIVISOR_LIMIT >> 16)
        ++dropped;
    divisor = whole->high << (16 - dropped) | whole->low >> dropped;
    scaled = wideProduct(part->high << (16 - dropped) | part->low >> dropped, scale);
    return wideDivide(&scaled, divisor);
}

/* scale * part / whole for 16-bit numbers, part being at most whole. */
static unsigned share(unsigned part, unsigned whole, unsigned scale) {
    return (unsigned)(((QvLong)part * scale + (whole >> 1)) / whole);
}

/* ---- Fuzzification ---- */

/* Both edges lead to one division, which keeps the loop short. */
QV_INTO_CALLERS void fuzzifyCorners(QvCode x, const QvCode* corners, unsigned count, QvCode top, QvCode* degrees) {
    for (; count != 0; --count, corners += 4) {
        unsigned degree = 0, part = 0, whole = 1;
        if (x > corners[2]) {
            if (x < corners[3]) {
                part = (unsigned)corners[3] - x;
                whole = (unsigned)corners[3] - corners[2];
            }
        } else if (x >= corners[1]) {
            degree = top;
        } else if (x > corners[0]) {
            part = (unsigned)x - corners[0];
            whole = (unsigned)corners[1] - corners[0];
        }
        if (part != 0)
            degree = share(part, whole, top);
        *degrees++ = (QvCode)degree;
    }
}

void qvFuzzifyCorners(QvCode x, const QvCode* corners, unsigned count, QvCode top, QvCode* degrees) {
#ifndef QVLIBC8
    /* With the top of a 16-bit system known, a compiler can multiply by it without a multiplication. */
    if (top == 0xFFFFU) {
        fuzzifyCorners(x, corners, count, 0xFFFFU, degrees);
        return;
    }
#endif
    fuzzifyCorners(x, corners, count, top, degrees);
}

static unsigned climb(unsigned distance, unsigned doubledSlope, unsigned top) {
    const QvLong height = (QvLong)distance * doubledSlope >> 1;
    return doubledSlope == 0 || height > top ? top : (unsigned)height;
}

void qvFuzzifySlopes(QvCode x, const QvCode* slopes, unsigned count, QvCode top, QvCode* degrees) {
    for (; count != 0; --count, slopes += 4) {
        unsigned degree = 0;
        if (x > slopes[2])
            degree = top - climb((unsigned)x - slopes[2], slopes[3], top);
        else if (x == slopes[2]) /* a slope that was rounded down must not blunt the peak */
            degree = top;
        else if (x >= slopes[0])
            degree = climb((unsigned)x - slopes[0], slopes[1], top);
        *degrees++ = (QvCode)degree;
    }
}

/* Where x lies on a term: `run` codes from the low end of a segment. Without a width, the degree is just `low`. */
typedef struct QvSpot {
    unsigned low;
    unsigned rise;
    unsigned run;
    unsigned width;
} QvSpot;

static void locate(QvCode x, const QvCode* point, unsigned count, QvSpot* spot) {
    while (count > 1 && point[2] < x && point[2] >= point[0]) {
        point += 2;
        --count;
    }
    spot->low = point[1];
    spot->width = 0;
    if (count <= 1 || x < point[0] || x > point[2])
        return;
    if (point[3] >= point[1]) {
        spot->rise = (unsigned)point[3] - point[1];
        spot->run = (unsigned)x - point[0];
    } else {
        spot->low = point[3];
        spot->rise = (unsigned)point[1] - point[3];
        spot->run = (unsigned)point[2] - x;
    }
    spot->width = (unsigned)point[2] - point[0];
    if (spot->width == 0) /* the term begins with a vertical edge */
        spot->low += spot->rise;
}

QvCode qvFuzzifyPolyline(QvCode x, const QvCode* points, unsigned count) {
    QvSpot spot;
    locate(x, points, count, &spot);
    return (QvCode)(spot.width == 0 ? spot.low : spot.low + share(spot.run, spot.width, spot.rise));
}

QvCode qvFuzzifySShape(QvCode x, const QvCode* points, unsigned count, unsigned shape) {
    QvSpot spot;
    QvWide behind, whole;
    unsigned ahead;
    locate(x, points, count, &spot);
    if (spot.width == 0)
        return (QvCode)spot.low;
    /* The formula, multiplied through by 128 (w - u)^2. */
    ahead = spot.width - spot.run;
    behind = wideProduct((QvLong)spot.run * spot.run, QV_PARAMETER_ONE - shape);
    whole = wideProduct((QvLong)ahead * ahead, shape);
    whole.high += behind.high;
    wideAdd(&whole, behind.low);
    return (QvCode)(spot.low + wideShare(&behind, &whole, spot.rise));
}

void qvFindCorners(const QvCode* points, unsigned count, QvCode top, QvCode* corners) {
    const QvCode* point = points;
    const QvCode* end = points + 2;
    for (; count > 1 && end[0] >= end[-2]; --count)
        end += 2;
    corners[0] = corners[1] = 0;
    corners[2] = corners[3] = top;
    for (; point != end && point[1] == 0; point += 2)
        corners[0] = point[0];
    if (point != points && point != end)
        corners[1] = point[0];
    while (point != end && point[1] != 0)
        point += 2;
    if (point != end) {
        corners[2] = point[-2];
        corners[3] = point[0];
    }
}

/* ---- Rules ---- */

static unsigned weigh(unsigned degree, unsigned parameter) {
    return (unsigned)((QvLong)degree * parameter >> QV_PARAMETER_BITS);
}

QvCode qvAggregateMinMax(const QvCode* values, const QvByte* slots, unsigned count, unsigned parameter, QvCode top) {
    QvCode least = top, most = 0;
    for (; count != 0; --count) {
        const QvCode degree = values[*slots++];
        if (degree < least)
            least = degree;
        if (degree > most)
            most = degree;
    }
    return (QvCode)(weigh(least, QV_PARAMETER_ONE - parameter) + weigh(most, parameter));
}

QvCode qvAggregateMinAvg(const QvCode* values, const QvByte* slots, unsigned count, unsigned parameter, QvCode top) {
    QvCode least = top;
    QvLong sum = 0;
    unsigned i;
    for (i = 0; i < count; ++i) {
        const QvCode degree = values[slots[i]];
        if (degree < least)
            least = degree;
        sum += degree;
    }
    /* NOLINTNEXTLINE(clang-analyzer-core.DivideZero): a rule has at least one condition. */
    return (QvCode)(weigh(least, QV_PARAMETER_ONE - parameter) + weigh((unsigned)(sum / count), parameter));
}

/* clang-format off */
/* -8192 * log2(x / 255) for x = 1..255. */
static const unsigned short qvLogarithms[255] = {
    65490, 57298, 52506, 49106, 46469, 44314, 42492, 40914, 39522, 38277, 37150, 36122, 35176, 34300, 33484,
    32722, 32005, 31330, 30691, 30085, 29508, 28958, 28433, 27930, 27447, 26984, 26538, 26108, 25693, 25292,
    24905, 24530, 24166, 23813, 23471, 23138, 22814, 22499, 22192, 21893, 21601, 21316, 21038, 20766, 20500,
    20241, 19987, 19738, 19494, 19255, 19021, 18792, 18567, 18346, 18129, 17916, 17707, 17501, 17299, 17100,
    16905, 16713, 16524, 16338, 16155, 15974, 15796, 15621, 15449, 15279, 15111, 14946, 14783, 14622, 14463,
    14307, 14152, 14000, 13849, 13701, 13554, 13409, 13265, 13124, 12984, 12846, 12709, 12574, 12441, 12308,
    12178, 12049, 11921, 11795, 11669, 11546, 11423, 11302, 11182, 11063, 10946, 10829, 10714, 10600, 10487,
    10375, 10264, 10154, 10045,  9937,  9830,  9724,  9619,  9515,  9411,  9309,  9208,  9107,  9007,  8908,
     8810,  8713,  8617,  8521,  8426,  8332,  8238,  8146,  8054,  7963,  7872,  7782,  7693,  7604,  7516,
     7429,  7343,  7257,  7171,  7087,  7003,  6919,  6836,  6754,  6672,  6591,  6510,  6430,  6350,  6271,
     6193,  6115,  6037,  5960,  5884,  5808,  5732,  5657,  5583,  5509,  5435,  5362,  5289,  5217,  5145,
     5073,  5002,  4932,  4862,  4792,  4723,  4654,  4585,  4517,  4449,  4382,  4315,  4249,  4182,  4116,
     4051,  3986,  3921,  3857,  3793,  3729,  3666,  3603,  3540,  3477,  3415,  3354,  3292,  3231,  3170,
     3110,  3050,  2990,  2931,  2871,  2812,  2754,  2695,  2637,  2579,  2522,  2465,  2408,  2351,  2295,
     2238,  2183,  2127,  2072,  2017,  1962,  1907,  1853,  1799,  1745,  1691,  1638,  1585,  1532,  1479,
     1427,  1375,  1323,  1271,  1219,  1168,  1117,  1066,  1016,   965,   915,   865,   815,   766,   716,
      667,   618,   570,   521,   473,   425,   377,   329,   281,   234,   187,   140,    93,    46,     0,
};
/* clang-format on */

unsigned qvPower(unsigned x, unsigned exponent) {
    unsigned logarithm, step, index = 0;
    if (x == 0)
        return exponent == 0 ? 255 : 0;
    logarithm = share(exponent, 255, qvLogarithms[x - 1]);
    /* Back through the same table: the last entry that is not below the logarithm, or the next if that is nearer. */
    for (step = 128; step != 0; step >>= 1) {
        if (index + step < 255 && qvLogarithms[index + step] >= logarithm)
            index += step;
    }
    if (index < 254 && qvLogarithms[index] - logarithm > logarithm - qvLogarithms[index + 1])
        ++index;
    return index + 1;
}

QvCode qvAggregateGamma(const QvCode* values, const QvByte* slots, unsigned count, unsigned parameter, QvCode top) {
    const unsigned gamma = parameter >= QV_PARAMETER_ONE ? 255 : 2 * parameter;
    QvLong all = top, none = top;
    unsigned conjunction, disjunction;
    for (; count != 0; --count) {
        const QvCode degree = values[*slots++];
        all = all * degree / top;
        if (all == 0)
            return 0;
        none = none * (QvCode)(top - degree) / top;
    }
    conjunction = qvPower((unsigned)(all * 255 / top), 255 - gamma);
    disjunction = qvPower((unsigned)((top - none) * 255 / top), gamma);
    return (QvCode)((QvLong)top * conjunction * disjunction / 65025U);
}

QvAggregator* qvAggregatorOf(unsigned method) {
    switch (method) {
    case QV_OP_MINAVGPROD:
    case QV_OP_MAPBSUM: return qvAggregateMinAvg;
    case QV_OP_GAMMAPROD:
    case QV_OP_GPBSUM: return qvAggregateGamma;
    default: return qvAggregateMinMax;
    }
}

static void conclude(const QvByte* rule, unsigned count, QvCode aggregate, QvCode* values, unsigned form, QvCode top) {
    for (; count != 0; --count) {
        const QvCode degree = form & QV_WITH_SUPPORT ? (QvCode)weigh(aggregate, *rule++) : aggregate;
        QvCode* const conclusion = &values[*rule++];
        if (form & QV_BOUNDED_SUM)
            *conclusion = degree > top - *conclusion ? top : (QvCode)(*conclusion + degree);
        else if (degree > *conclusion)
            *conclusion = degree;
    }
}

static unsigned groupSize(unsigned conditions, unsigned conclusions, unsigned form) {
    return 2 + conditions + (conclusions << (form & QV_WITH_SUPPORT));
}

#define QV_SINGLE_GROUP 0x0101U /* the shape of a group of one condition and one conclusion */

/* Both counts of a group in one number, which a compiler may read as one word. */
static unsigned shapeOf(const QvByte* group) {
    return group[0] | (unsigned)group[1] << 8;
}

/* Groups of one condition and one conclusion without degrees of support: the shape of every partitioned block of two
 * inputs. A condition at 0 yields 0, which the maximum ignores, so no group needs a branch of its own. */
static const QvByte* runSingles(const QvByte* group, const QvByte* end, QvCode firstCondition, QvCode* values) {
    do {
        QvCode degree = values[group[2]];
        QvCode* const conclusion = &values[group[3]];
        if (degree > firstCondition)
            degree = firstCondition;
        *conclusion = degree > *conclusion ? degree : *conclusion;
        group += 4;
    } while (group != end && shapeOf(group) == QV_SINGLE_GROUP);
    return group;
}

static int sameSlots(const QvByte* a, const QvByte* b, unsigned count) {
    for (; count != 0; --count) {
        if (*a++ != *b++)
            return 0;
    }
    return 1;
}

static void runPass(const QvByte* group, const QvByte* end, QvCode firstCondition, QvCode* values, unsigned form) {
    while (group != end) {
        /* Neighbouring groups mostly have one shape. Stepping by a size known in advance, a pipelined processor need
         * not wait for each group's counts before it can look at the next. */
        const QvByte conditions = group[0], conclusions = group[1];
        const unsigned shape = shapeOf(group);
        const unsigned size = groupSize(conditions, conclusions, form);
        if (shape == QV_SINGLE_GROUP && !(form & QV_WITH_SUPPORT)) {
            group = runSingles(group, end, firstCondition, values);
            continue;
        }
        do {
            const QvByte* const slots = group + 2;
            const QvByte* const rules = slots + conditions;
            const QvByte* slot = slots;
            QvCode least = firstCondition;
            group += size;
            for (; slot != rules && values[*slot] != 0; ++slot) {
                if (values[*slot] < least)
                    least = values[*slot];
            }
            if (slot == rules) {
                conclude(rules, conclusions, least, values, form & QV_WITH_SUPPORT, 0);
            } else if (slot + 1 != rules) {
                /* A condition is 0, and so it is for every group that follows with the same conditions up to this
                 * one. Sorted rules bring many such groups together. */
                const QvByte first = slots[0];
                const unsigned later = (unsigned)(slot - slots);
                if (later == 0) {
                    while (group != end && group[2] == first && shapeOf(group) == shape)
                        group += size;
                } else {
                    while (group != end && group[2] == first && shapeOf(group) == shape &&
                           sameSlots(group + 3, slots + 1, later))
                        group += size;
                }
            }
        } while (group != end && shapeOf(group) == shape);
    }
}

QV_INTO_CALLERS void inferPartitioned(const QvByte* rules, const QvWord* passes, unsigned passCount,
                                      const QvCode* firstConditions, QvCode* values, unsigned form) {
    rules += *passes++;
    for (; passCount != 0; --passCount, ++firstConditions) {
        const QvByte* const end = rules + *passes++;
        const QvCode firstCondition = *firstConditions;
        if (firstCondition != 0) {
            /* A pass of single groups alone, the most common one, is run here, without the setup of the general
             * loop. */
            const QvByte* group = rules;
            if (!(form & QV_WITH_SUPPORT) && group != end && shapeOf(group) == QV_SINGLE_GROUP)
                group = runSingles(group, end, firstCondition, values);
            if (group != end)
                runPass(group, end, firstCondition, values, form);
        }
        rules = end;
    }
}

void qvInferPartitioned(const QvByte* rules, const QvWord* passes, unsigned passCount, const QvCode* firstConditions,
                        QvCode* values, unsigned form) {
    inferPartitioned(rules, passes, passCount, firstConditions, values, form);
}

void qvInferGroups(const QvByte* rules, QvAggregator* aggregate, unsigned parameter, QvCode* values, unsigned form,
                   QvCode top) {
    unsigned groups = rules[0] | (unsigned)rules[1] << 8;
    for (rules += 2; groups != 0; --groups) {
        const QvCode degree = aggregate(values, rules + 2, rules[0], parameter, top);
        if (degree != 0)
            conclude(rules + 2 + rules[0], rules[1], degree, values, form, top);
        rules += groupSize(rules[0], rules[1], form);
    }
}

void qvInfer(const QvRuleBlock* block, QvCode* values, QvCode top) {
    const unsigned method = block->method;
    unsigned form = method == QV_OP_MIN || method == QV_OP_MAX ? 0 : QV_WITH_SUPPORT;
    if (method >= QV_OP_MINBSUM)
        form |= QV_BOUNDED_SUM;
    if (method <= QV_OP_MINPROD)
        qvInferPartitioned(block->rules, block->passes, block->passCount, values + block->firstSlot, values, form);
    else if (method <= QV_OP_MAXPROD)
        qvInferGroups(block->rules, qvAggregateMinMax, QV_PARAMETER_ONE, values, form, top);
    else
        qvInferGroups(block->rules, qvAggregatorOf(method), block->parameter, values, form, top);
}

/* ---- Defuzzification ---- */

QV_INTO_CALLERS int defuzzifyCom(QvCode* degrees, const QvCode* centres, unsigned count, QvCode* result) {
    /* The moment is summed in 32 bits and its carries counted, which cannot overflow for QV_MAX_TERMS terms, and a
     * degree of 0 adds nothing: so no term needs a branch. */
    QvLong sum = 0, carries = 0, mass = 0;
    QvWide moment;
    for (; count != 0; --count, ++degrees, ++centres) {
        const QvLong product = (QvLong)*degrees * *centres;
        sum += product;
        carries += sum < product;
        mass += *degrees;
        *degrees = 0;
    }
    if (mass == 0)
        return 0;
    if (carries == 0 && sum < 0x80000000UL) { /* the moment and half the mass fit 32 bits */
        *result = (QvCode)((sum + (mass >> 1)) / mass);
        return 1;
    }
    moment.high = carries << 16 | sum >> 16;
    moment.low = sum & 0xFFFFU;
    *result = (QvCode)wideDivide(&moment, mass);
    return 1;
}

int qvDefuzzifyCom(QvCode* degrees, const QvCode* centres, unsigned count, QvCode* result) {
    return defuzzifyCom(degrees, centres, count, result);
}

int qvDefuzzifyWeightedCom(QvCode* degrees, const QvCode* centres, const QvCode* weights, unsigned count, QvCode top,
                           QvCode* result) {
    QvWide moment = {0, 0}, mass = {0, 0};
    unsigned i;
    for (i = 0; i < count; ++i) {
        wideAdd(&moment, (QvLong)degrees[i] * centres[i]);
        wideAdd(&mass, (QvLong)degrees[i] * weights[i]);
        degrees[i] = 0;
    }
    if (mass.high == 0 && mass.low == 0)
        return 0;
    *result = (QvCode)wideShare(&moment, &mass, top);
    return 1;
}

int qvDefuzzifyMom(QvCode* degrees, const QvCode* centres, const QvCode* weights, unsigned count, QvCode* result) {
    QvLong strongest = 0;
    unsigned i;
    for (i = 0; i < count; ++i) {
        const QvLong strength = weights ? (QvLong)degrees[i] * weights[i] : degrees[i];
        if (strength > strongest) {
            strongest = strength;
            *result = centres[i];
        }
        degrees[i] = 0;
    }
    return strongest != 0;
}

static unsigned distance(unsigned a, unsigned b) {
    return a > b ? a - b : b - a;
}

static QvParabola recommend(QvCode* degrees, const QvHyperTerms* terms, QvCode top) {
    QvParabola parabola = {0, 0, 0};
    unsigned i;
    for (i = 0; i < terms->positiveCount; ++i) {
        degrees[i] = (QvCode)share(degrees[i], top, terms->weights[i]);
        if (degrees[i] > parabola.height)
            parabola.height = degrees[i];
    }
    parabola.width = terms->span;
    qvDefuzzifyCom(degrees, terms->centres, terms->positiveCount, &parabola.centre);
    return parabola;
}

static unsigned recommendationAt(const QvParabola* parabola, unsigned x) {
    const QvLong reach = 2 * (QvLong)distance(x, parabola->centre);
    QvWide drop, whole;
    if (reach >= parabola->width)
        return 0;
    drop = wideProduct(reach, (unsigned)reach);
    whole = wideProduct(parabola->width, parabola->width);
    return parabola->height - wideShare(&drop, &whole, parabola->height);
}

static QvCode warningAt(const QvCode* row, const QvCode* degrees, unsigned count, QvCode top) {
    QvLong strongest = 0;
    unsigned i;
    for (i = 0; i < count; ++i) {
        const QvLong strength = (QvLong)degrees[i] * row[1 + i];
        if (strength > strongest)
            strongest = strength;
    }
    return (QvCode)(strongest / top);
}

/* The best x under one straight piece {x0, y0, x1, y1} of the warning: where the parabola has the same slope, which
 * is slope * width^2 / (8 height) from its centre, downhill. */
static QvCode bestUnder(const QvParabola* parabola, const QvCode* piece) {
    const QvLong steepness = (QvLong)distance(piece[1], piece[3]) * parabola->width / (QvCode)(piece[2] - piece[0]);
    const QvLong limit = 8 * (QvLong)parabola->height;
    long x = (long)parabola->centre, shift = (long)parabola->width;
    if (steepness < limit) {
        QvWide scaled = wideProduct(steepness, parabola->width);
        shift = (long)wideDivide(&scaled, limit);
    }
    x += piece[3] < piece[1] ? shift : -shift;
    return x < (long)piece[0] ? piece[0] : x > (long)piece[2] ? piece[2] : (QvCode)x;
}

static int avoidWarnings(const QvParabola* parabola, const QvCode* degrees, const QvHyperTerms* terms, QvCode top,
                         QvCode* result) {
    const QvCode* row = terms->rows;
    QvCode piece[4] = {0, 0, 0, 0};
    unsigned i, bestMargin = 0;
    for (i = 0; i < terms->rowCount; ++i, row += 1 + terms->negativeCount) {
        piece[0] = piece[2];
        piece[1] = piece[3];
        piece[2] = row[0];
        piece[3] = warningAt(row, degrees, terms->negativeCount, top);
        if (i != 0 && piece[2] > piece[0]) {
            const QvCode x = bestUnder(parabola, piece);
            const unsigned recommendation = recommendationAt(parabola, x);
            const unsigned warning = qvFuzzifyPolyline(x, piece, 2);
            if (recommendation > warning && recommendation - warning > bestMargin) {
                bestMargin = recommendation - warning;
                *result = x;
            }
        }
    }
    return bestMargin != 0;
}

int qvDefuzzifyHyperCom(QvCode* degrees, const QvHyperTerms* terms, QvCode top, QvParabola* parabola, QvCode* result) {
    const QvParabola recommendation = recommend(degrees, terms, top);
    QvCode* const negatives = degrees + terms->positiveCount;
    int found = recommendation.height != 0, warned = 0;
    unsigned i;
    for (i = 0; i < terms->negativeCount; ++i)
        warned |= negatives[i] != 0;
    if (found && warned && terms->rowCount > 1)
        found = avoidWarnings(&recommendation, negatives, terms, top, result);
    else if (found)
        *result = recommendation.centre;
    for (i = 0; i < terms->negativeCount; ++i)
        negatives[i] = 0;
    if (parabola)
        *parabola = recommendation;
    return found;
}
