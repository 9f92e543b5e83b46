/*
 * Checks the tables of a fuzzy system and computes its outputs, both by one sequential walk along
 * TT_ICL. After beginWalk, the inputs, the rule blocks and the outputs must be read in that order,
 * because a position in a table is just the sum of what was taken before. qvCheck tests each step
 * and stores its findings in QvSystem; qvRun and qvDescribeValue repeat the walk and rely on them.
 * Values pass from TT_IO into the degrees in TT_FUZZYS, through the rules, and back to TT_IO.
 */
#include "qvinterp.h"

#include <string.h>

#define QV_TERM_CODES  (2 * QV_MAX_POINTS) /* a term's slot in TT_MBF */
/* Rule tables name a degree by one byte, and nextBlock narrows firstSlot to a byte too, so slot
   numbers must stay within this limit. */
#define QV_MAX_SLOTS   255
/* qvRun returns one bit per output in an unsigned long, which is only guaranteed to have 32 bits. */
#define QV_MAX_OUTPUTS 32

/* ---- Reading the configuration ----
 *
 * TT_ICL lists the inputs, the rule blocks and the outputs, and each of them owns the next few elements of the other
 * tables. Checking and running are the same walk, which never hands out more than a table has. */

typedef struct QvWalk {
    const QvSystem* system;
    unsigned used[TT_SIZE];
    /* Once 0 it stays 0 until the next beginWalk: every later take yields NULL and nextWord yields
       0, which ends the loops counting on it. */
    int ok;
} QvWalk;

/* The pointers lead into the tables and not to copies, so writing through degrees changes
   TT_FUZZYS itself. For a fuzzy input io covers one value per term, otherwise a single value. */
typedef struct QvInput {
    unsigned terms;
    int isFuzzy;
    QvCode minimum, maximum;
    const QvByte* shapes;
    const QvCode* fourPoints;
    const QvCode* points;
    QvCode* io;
    QvCode* degrees;
} QvInput;

typedef struct QvOutput {
    unsigned terms;
    QvByte method;
    QvCode defaultValue;
    QvHyperTerms tables; /* other methods than HYPERCOM use only its centres and weights */
    QvCode* io;
    QvCode* degrees;
} QvOutput;

typedef struct QvIntermediates {
    unsigned count;
    unsigned firstSlot;
} QvIntermediates;

static void require(QvWalk* walk, int condition) {
    if (!condition)
        walk->ok = 0;
}

static void* take(QvWalk* walk, QvTable table, unsigned long count, size_t elementSize) {
    const unsigned first = walk->used[table];
    /* used never exceeds the table's count, so the subtraction cannot wrap. With 10 elements and 6
       of them used, 4 more are granted and 5 are refused. */
    require(walk, count <= walk->system->count[table] - first);
    /* A count of 0 gives NULL without being a failure, so NULL alone does not tell a caller that
       the walk went wrong. */
    if (!walk->ok || count == 0)
        return NULL;
    walk->used[table] += (unsigned)count;
    return (QvByte*)walk->system->table[table] + first * elementSize;
}

static QvCode* takeCodes(QvWalk* walk, QvTable table, unsigned long count) {
    return (QvCode*)take(walk, table, count, sizeof(QvCode));
}

static const QvByte* takeBytes(QvWalk* walk, QvTable table, unsigned count) {
    return (const QvByte*)take(walk, table, count, 1);
}

/* The limit is inclusive. The 0 after a failure lets callers use the result as a loop count
   without testing ok first. */
static unsigned nextWord(QvWalk* walk, unsigned limit) {
    const QvWord* word = (const QvWord*)take(walk, TT_ICL, 1, sizeof(QvWord));
    require(walk, word && *word <= limit);
    return walk->ok ? *word : 0;
}

static QvIntermediates beginWalk(QvWalk* walk, const QvSystem* system) {
    QvIntermediates intermediates;
    memset(walk, 0, sizeof *walk);
    walk->system = system;
    walk->ok = 1;
    intermediates.count = nextWord(walk, QV_MAX_SLOTS);
    /* The second word exists only when the count is not 0; reading it regardless would shift every
       later word of TT_ICL. */
    intermediates.firstSlot = intermediates.count != 0 ? nextWord(walk, QV_MAX_SLOTS) : 0;
    return intermediates;
}

static int nextInput(QvWalk* walk, QvInput* input) {
    const QvCode top = walk->system->top;
    input->terms = nextWord(walk, QV_MAX_TERMS);
    input->shapes = takeBytes(walk, TT_SHAPES, 2 * input->terms);
    /* take gives NULL for zero elements, so this also refuses an input without terms and makes
       shapes[0] readable below. */
    require(walk, input->shapes != NULL);
    input->isFuzzy = walk->ok && input->shapes[0] == 'o';
    input->minimum = input->isFuzzy ? 0 : (QvCode)nextWord(walk, top);
    input->maximum = input->isFuzzy ? top : (QvCode)nextWord(walk, top);
    input->fourPoints = takeCodes(walk, TT_4PMBF, 4 * input->terms);
    input->points = takeCodes(walk, TT_MBF, QV_TERM_CODES * input->terms);
    input->io = takeCodes(walk, TT_IO, input->isFuzzy ? input->terms : 1);
    input->degrees = takeCodes(walk, TT_FUZZYS, input->terms);
    return walk->ok;
}

static int isPartitioned(const QvRuleBlock* block) {
    return block->method <= QV_OP_MINPROD;
}

static int nextBlock(QvWalk* walk, QvRuleBlock* block) {
    const QvSystem* const system = walk->system;
    const QvByte* const type = takeBytes(walk, TT_INFTYPES, 2);
    const unsigned firstSlot = nextWord(walk, QV_MAX_SLOTS);
    const unsigned rules = nextWord(walk, system->count[TT_RT]);
    const unsigned passes = nextWord(walk, system->count[TT_FRAT]);
    block->passCount = (QvByte)nextWord(walk, QV_MAX_SLOTS);
    if (!walk->ok)
        return 0;
    block->parameter = type[0];
    block->method = type[1];
    block->firstSlot = (QvByte)firstSlot;
    /* The rules are only pointed at here, because their length is known only by parsing them;
       checkBlock does that and takes the bytes from TT_RT. */
    block->rules = (const QvByte*)system->table[TT_RT] + rules;
    block->passes = NULL;
    if (isPartitioned(block)) {
        /* Pass tables must follow each other without gaps. Each has passCount + 1 words: the size
           of the group count that starts the rules, then the length of every pass in bytes. */
        require(walk, passes == walk->used[TT_FRAT]);
        block->passes = (const QvWord*)take(walk, TT_FRAT, block->passCount + 1U, sizeof(QvWord));
    }
    return walk->ok;
}

/* Returns the number of outputs. */
static unsigned beginOutputs(QvWalk* walk) {
    const unsigned count = nextWord(walk, QV_MAX_OUTPUTS);
    const unsigned inputTerms = nextWord(walk, QV_MAX_SLOTS);
    require(walk, count != 0 && inputTerms == walk->used[TT_FUZZYS]);
    return count;
}

static int nextOutput(QvWalk* walk, QvOutput* output) {
    const QvByte* const method = takeBytes(walk, TT_DEFUZ, 1);
    QvHyperTerms* const tables = &output->tables;
    output->method = method ? *method : 0;
    output->terms = nextWord(walk, QV_MAX_TERMS);
    output->defaultValue = output->method == 'o' ? 0 : (QvCode)nextWord(walk, walk->system->top);
    if (output->method == 'h') {
        tables->rowCount = (QvWord)nextWord(walk, 0xFFFFU);
        tables->span = (QvCode)nextWord(walk, walk->system->top);
        tables->negativeCount = (QvByte)nextWord(walk, output->terms);
        tables->positiveCount = (QvByte)(output->terms - tables->negativeCount);
        /* The rows lie behind the four-point entries of the inputs, so all inputs must have been
           walked before. Three rows with 2 negative terms take 3 * (2 + 1) = 9 codes; 1UL keeps
           large products from overflowing a 16-bit int. */
        tables->rows = takeCodes(walk, TT_4PMBF, tables->rowCount * (tables->negativeCount + 1UL));
    }
    tables->centres = takeCodes(walk, TT_XCOM, output->terms);
    tables->weights = takeCodes(walk, TT_WEIGHTS, output->terms);
    output->io = takeCodes(walk, TT_IO, output->method == 'o' ? output->terms : 1);
    output->degrees = takeCodes(walk, TT_FUZZYS, output->terms);
    return walk->ok;
}

/* ---- Checking ---- */

int qvMeasureTables(const QvByte* order, const unsigned* offset, unsigned end, unsigned* extent) {
    for (; *order != TT_SIZE; ++order) {
        /* The terminator makes order[1] readable for the last table, whose extent runs to end.
           Offsets 0, 10 and 10 with end 50 give the extents 10, 0 and 40, so empty tables are
           accepted. */
        const unsigned next = order[1] == TT_SIZE ? end : offset[order[1]];
        if (next < offset[*order])
            return 0;
        extent[*order] = next - offset[*order];
    }
    return 1;
}

/* No word of the tables tells corners from slopes, but the points do: returns 1 when a term's entry in TT_4PMBF is
 * not its corners. */
static int checkInput(QvWalk* walk, const QvInput* input) {
    int slopes = 0;
    unsigned term;
    require(walk, input->minimum < input->maximum);
    for (term = 0; term < input->terms; ++term) {
        const unsigned parameter = input->shapes[2 * term + 1];
        QvCode corners[4];
        switch (input->shapes[2 * term]) {
        case '4':
            /* One term whose recomputed corners differ marks the whole system as slopes, since
               fuzzify uses a single reading for all entries. */
            qvFindCorners(input->points + QV_TERM_CODES * term, QV_MAX_POINTS, walk->system->top, corners);
            slopes |= memcmp(corners, input->fourPoints + 4 * term, sizeof corners) != 0;
            break;
        case 's': require(walk, parameter != 0 && parameter < QV_PARAMETER_ONE); break;
        /* The parameter is a distance back to an earlier term of the same input: term 2 may use 1
           or 2. Zero would make the term refer to itself. */
        case 'i': require(walk, parameter != 0 && parameter <= term); break;
        case 'o': require(walk, input->isFuzzy); break;
        case 'p':
        case 'n':
        case 'V': break;
        default: require(walk, 0);
        }
    }
    return slopes;
}

static unsigned nextRuleByte(QvWalk* walk, unsigned limit) {
    const QvByte* const byte = takeBytes(walk, TT_RT, 1);
    require(walk, byte && *byte <= limit);
    return walk->ok ? *byte : 0;
}

/* A group consists of two counts, the condition slots and the conclusions. A conclusion is a slot,
   preceded by a byte of at most QV_PARAMETER_ONE unless the method is QV_OP_MIN or QV_OP_MAX. */
static void checkGroup(QvWalk* walk, const QvRuleBlock* block) {
    /* An input with at least one term has been walked by now, so the count is not 0 and the
       subtraction does not wrap. */
    const unsigned lastSlot = walk->system->count[TT_FUZZYS] - 1;
    unsigned conditions = nextRuleByte(walk, QV_MAX_CONDITIONS);
    unsigned conclusions = nextRuleByte(walk, 255);
    require(walk, conditions != 0 || isPartitioned(block));
    for (; conditions != 0; --conditions)
        nextRuleByte(walk, lastSlot);
    for (; conclusions != 0; --conclusions) {
        if (block->method != QV_OP_MIN && block->method != QV_OP_MAX)
            nextRuleByte(walk, QV_PARAMETER_ONE);
        nextRuleByte(walk, lastSlot);
    }
}

static void checkBlock(QvWalk* walk, const QvRuleBlock* block) {
    const unsigned method = block->method;
    unsigned groups, pass;
    require(walk, method < QV_OP_COUNT && method != QV_OP_FMIN && method != QV_OP_FMAX && method != QV_OP_MINBSUM);
    require(walk, block->parameter <= QV_PARAMETER_ONE);
    require(walk, block->rules == (const QvByte*)walk->system->table[TT_RT] + walk->used[TT_RT]);
    /* The number of groups is stored low byte first: the bytes 5 and 1 mean 5 + 256 = 261 groups. */
    groups = nextRuleByte(walk, 255);
    groups |= nextRuleByte(walk, 255) << 8;
    if (!isPartitioned(block)) {
        for (; walk->ok && groups != 0; --groups)
            checkGroup(walk, block);
        return;
    }
    require(walk, block->passes[0] == 2);
    require(walk, (unsigned)block->firstSlot + block->passCount <= walk->system->count[TT_FUZZYS]);
    for (pass = 1; pass <= block->passCount; ++pass) {
        const unsigned start = walk->used[TT_RT];
        /* A group that runs past the end of its pass fails the equality test after the loop. If
           the passes hold more groups than announced, groups wraps around and fails the last test.
           Each group takes at least its two counts, so the loop ends. */
        for (; walk->ok && walk->used[TT_RT] - start < block->passes[pass]; --groups)
            checkGroup(walk, block);
        require(walk, walk->used[TT_RT] - start == block->passes[pass]);
    }
    require(walk, groups == 0);
}

static void checkOutput(QvWalk* walk, const QvOutput* output) {
    /* strchr also finds the terminating zero of the string, so method 0 needs a test of its own. */
    require(walk, output->method != 0 && strchr("cCfmMhoF", output->method) != NULL);
    require(walk, (output->terms == 0) == (output->method == 'F'));
}

/* Elements left over mean that a count was wrong somewhere. */
static void checkEnd(QvWalk* walk, QvIntermediates intermediates) {
    static const QvByte walked[] = {TT_4PMBF, TT_XCOM,   TT_MBF,      TT_WEIGHTS, TT_ICL, TT_FRAT,
                                    TT_DEFUZ, TT_SHAPES, TT_INFTYPES, TT_RT,      TT_IO,  TT_FUZZYS};
    unsigned i;
    require(walk, intermediates.count == 0 || intermediates.firstSlot == walk->used[TT_FUZZYS]);
    takeCodes(walk, TT_FUZZYS, intermediates.count);
    if (nextWord(walk, 1) != 0) /* there is a monitor buffer */
        nextWord(walk, walk->used[TT_IO]);
    require(walk, nextWord(walk, 0xFFFFU) == walk->used[TT_IO]);
    for (i = 0; i < sizeof walked; ++i)
        require(walk, walk->used[walked[i]] == walk->system->count[walked[i]]);
}

int qvCheck(QvSystem* system) {
    QvWalk walk;
    QvInput input;
    QvRuleBlock block;
    QvOutput output;
    const QvIntermediates intermediates = beginWalk(&walk, system);
    unsigned left = nextWord(&walk, QV_MAX_SLOTS);

    require(&walk, left != 0 && system->count[TT_FUZZYS] <= QV_MAX_SLOTS);
    system->slopes = 0;
    for (; left != 0 && nextInput(&walk, &input); --left)
        system->slopes |= checkInput(&walk, &input);
    system->inputValues = walk.used[TT_IO];

    for (left = nextWord(&walk, 255); left != 0 && nextBlock(&walk, &block); --left)
        checkBlock(&walk, &block);

    system->outputs = beginOutputs(&walk);
    for (left = system->outputs; left != 0 && nextOutput(&walk, &output); --left)
        checkOutput(&walk, &output);
    system->outputValues = walk.used[TT_IO] - system->inputValues;

    checkEnd(&walk, intermediates);
    return walk.ok;
}

/* ---- Running ---- */

static QvCode clamp(QvCode value, const QvInput* input) {
    return value < input->minimum ? input->minimum : value > input->maximum ? input->maximum : value;
}

static void fuzzify(const QvSystem* system, const QvInput* input) {
    const QvCode x = clamp(*input->io, input);
    unsigned term;
    for (term = 0; term < input->terms; ++term) {
        const unsigned parameter = input->shapes[2 * term + 1];
        const QvCode* const points = input->points + QV_TERM_CODES * term;
        QvCode* const degree = &input->degrees[term];
        switch (input->shapes[2 * term]) {
        case '4':
            if (system->slopes)
                qvFuzzifySlopes(x, input->fourPoints + 4 * term, 1, system->top, degree);
            else
                qvFuzzifyCorners(x, input->fourPoints + 4 * term, 1, system->top, degree);
            break;
        case 'p':
        case 'n': *degree = qvFuzzifyPolyline(x, points, QV_MAX_POINTS); break;
        case 's': *degree = qvFuzzifySShape(x, points, QV_MAX_POINTS, parameter); break;
        /* Terms are computed in ascending order, so the degree complemented here is already final.
           With top 255 and an earlier degree of 200 the result is 55. */
        case 'i': *degree = (QvCode)(system->top - *(degree - parameter)); break;
        case 'o': *degree = clamp(input->io[term], input); break;
        /* The degree stays 0, because qvRun clears them all before the first input. */
        default: break; /* a DISPLAY input takes no part */
        }
    }
}

/* Returns 0 when the output had to take its default. */
static int defuzzify(const QvOutput* output, QvCode top) {
    const QvCode* const centres = output->tables.centres;
    const QvCode* const weights = output->tables.weights;
    QvCode* const degrees = output->degrees;
    switch (output->method) {
    case 'c': return qvDefuzzifyCom(degrees, centres, output->terms, output->io);
    case 'C':
    case 'f': return qvDefuzzifyWeightedCom(degrees, centres, weights, output->terms, top, output->io);
    case 'm': return qvDefuzzifyMom(degrees, centres, NULL, output->terms, output->io);
    case 'M': return qvDefuzzifyMom(degrees, centres, weights, output->terms, output->io);
    case 'h': return qvDefuzzifyHyperCom(degrees, &output->tables, top, NULL, output->io);
    case 'o': memcpy(output->io, degrees, output->terms * sizeof *degrees); return 1;
    default: return 1; /* a FORCE output keeps what it was given */
    }
}

unsigned long qvRun(const QvSystem* system) {
    QvCode* const values = (QvCode*)system->table[TT_FUZZYS];
    QvWalk walk;
    QvInput input;
    QvRuleBlock block;
    QvOutput output;
    unsigned long flags = 0;
    unsigned left;

    /* An image may carry the degrees that the debugger last showed. */
    memset(values, 0, system->count[TT_FUZZYS] * sizeof *values);
    /* The result is not needed, but the call has to consume the words of the intermediates so that
       the number of inputs comes next. */
    beginWalk(&walk, system);
    for (left = nextWord(&walk, QV_MAX_SLOTS); left != 0 && nextInput(&walk, &input); --left)
        fuzzify(system, &input);
    for (left = nextWord(&walk, 255); left != 0 && nextBlock(&walk, &block); --left)
        qvInfer(&block, values, system->top);
    for (left = beginOutputs(&walk); left != 0 && nextOutput(&walk, &output); --left) {
        /* Shifting before each output leaves the last one in bit 0. If only the first of three
           outputs takes its default, flags becomes 1, then 2, then 4. */
        flags <<= 1;
        if (!defuzzify(&output, system->top)) {
            *output.io = output.defaultValue;
            flags |= 1;
        }
    }
    return flags;
}

QvValueInfo qvDescribeValue(const QvSystem* system, unsigned index) {
    QvWalk walk;
    QvInput input;
    QvRuleBlock block;
    QvOutput output;
    QvValueInfo info = {0, 0, 0};
    unsigned left;

    info.maximum = system->top;
    beginWalk(&walk, system);
    for (left = nextWord(&walk, QV_MAX_SLOTS); left != 0 && nextInput(&walk, &input); --left) {
        if (index < walk.used[TT_IO]) {
            info.minimum = input.minimum;
            info.maximum = input.maximum;
            return info;
        }
    }
    for (left = nextWord(&walk, 255); left != 0; --left)
        nextBlock(&walk, &block);
    /* The flag is overwritten until the walk has passed index. With two input values and three
       outputs of one value each, index 3 stops after the second output, where left was 2, so the
       flag is 1 << 1 = 2, the same bit as in qvRun. */
    for (left = beginOutputs(&walk); index >= walk.used[TT_IO] && left != 0 && nextOutput(&walk, &output); --left)
        info.flag = 1UL << (left - 1);
    return info;
}
