/*
 * Turns the byte image of a compiled system into native tables and vouches for their consistency
 * before the interpreter runs on them. Opening first proves that the fixed head is present, then
 * takes the base type and table offsets from it, measures the tables, decodes them one behind the
 * other into the caller's buffer and finally cross-checks their sizes. Name lookup relies on those
 * checks, so it needs an image that opened successfully.
 */
#include "qvimage.h"

#include <string.h>

#define QV_STATE_OFFSET (2 * TT_SIZE)
#define QV_HEAD_SIZE    (2 * (TT_SIZE + QVS_SIZE))
#define QV_DOUBLE_SIZE  8

/* TT_MONITOR follows TT_WEIGHTS, unless it is an alias of TT_IO. */
static const QvByte fileOrder[] = {TT_TABOFS,   TT_STATE, TT_IO,      TT_BVRSHELL, TT_BVRCODE, TT_FUZZYS, TT_4PMBF,
                                   TT_MBF,      TT_XCOM,  TT_WEIGHTS, TT_MONITOR,  TT_ICL,     TT_FRAT,   TT_SHAPES,
                                   TT_INFTYPES, TT_PRJID, TT_RT,      TT_DEFUZ,    TT_IONAMES, TT_QVLZIP, TT_SIZE};

/* The index counts words, not bytes. The cast keeps a high byte of 128 or more from overflowing a
   16-bit int when shifted. */
static unsigned wordAt(const QvByte* bytes, unsigned index) {
    return bytes[2 * index] | (unsigned)bytes[2 * index + 1] << 8;
}

static int isWordTable(unsigned table) {
    return table == TT_TABOFS || table == TT_STATE || table == TT_ICL || table == TT_FRAT;
}

static int isCodeTable(unsigned table) {
    return table == TT_IO || table == TT_BVRCODE || table == TT_FUZZYS || table == TT_4PMBF || table == TT_MBF ||
           table == TT_XCOM || table == TT_WEIGHTS || table == TT_MONITOR;
}

/* Copies a table to `work`, words and codes as native words, and returns the end of the copy. TT_BVRSHELL stays in
 * bytes, as the file has it. */
static QvWord* decode(QvImage* image, unsigned table, const QvByte* bytes, unsigned size, QvWord* work) {
    const int hasWords = isWordTable(table) || (isCodeTable(table) && image->baseType != '8');
    const unsigned count = hasWords ? size / 2 : size;
    unsigned i;
    image->system.table[table] = work;
    image->system.count[table] = count;
    if (!hasWords && !isCodeTable(table)) {
        memcpy(work, bytes, size);
        /* Rounds up so that the next table starts on a whole word: 5 bytes take 3 words. */
        return work + (size + 1) / 2;
    }
    for (i = 0; i < count; ++i)
        work[i] = (QvWord)(hasWords ? wordAt(bytes, i) : bytes[i]);
    /* Half a word at the end rejects the image: the null ends the caller's decoding loop. */
    return hasWords && size % 2 != 0 ? NULL : work + count;
}

static int hasOneNamePerValue(const QvSystem* system) {
    const QvByte* const names = (const QvByte*)system->table[TT_IONAMES];
    const unsigned size = system->count[TT_IONAMES];
    unsigned i, count = 0;
    for (i = 0; i < size; ++i)
        count += names[i] == 0;
    /* The final terminator keeps the walk in qvImageValueName inside the table. */
    return size != 0 && names[size - 1] == 0 && count == system->count[TT_IO];
}

static int hasOneRangePerValue(const QvImage* image) {
    /* The long type matters where int has 16 bits: 2731 values already need 65544 bytes of ranges.
       Base types other than 'd' must have both tables empty. */
    const unsigned long values = image->baseType == 'd' ? image->system.count[TT_IO] : 0;
    return image->system.count[TT_BVRCODE] == 2 * values &&
           image->system.count[TT_BVRSHELL] == 3 * QV_DOUBLE_SIZE * values;
}

int qvImageOpen(QvImage* image, const QvByte* bytes, size_t size, QvWord* work, size_t workWords) {
    QvSystem* const system = &image->system;
    const QvByte *state, *table;
    unsigned offset[TT_SIZE], extent[TT_SIZE], i;

    memset(image, 0, sizeof *image);
    /* One word per byte suffices because decoding widens a byte to at most one word. */
    if (size < QV_HEAD_SIZE || workWords < size)
        return 0;
    state = bytes + QV_STATE_OFFSET;
    if ((wordAt(state, QVS_STATE) & QVS_MASK_VERSION) != QVS_VERSION || wordAt(state, QVS_KBMUSED) > size)
        return 0;
    i = wordAt(state, QVS_DTIO);
    if (i != '8' && i != '1' && i != '3' && i != 'd')
        return 0;
    image->baseType = (char)i;
    system->top = (QvCode)(i == '8' ? 0xFFU : 0xFFFFU);

    for (i = 0; i < TT_SIZE; ++i)
        offset[i] = wordAt(bytes, i);
    /* An aliased monitor table would break the ascending file order. Moved to the start of its
       successor, it occupies no bytes. */
    if (offset[TT_MONITOR] == offset[TT_IO])
        offset[TT_MONITOR] = offset[TT_ICL];
    if (offset[TT_TABOFS] != 0 || offset[TT_STATE] != QV_STATE_OFFSET || offset[TT_IO] != QV_HEAD_SIZE ||
        !qvMeasureTables(fileOrder, offset, wordAt(state, QVS_KBMUSED), extent))
        return 0;
    for (table = fileOrder; work && *table != TT_SIZE; ++table)
        work = decode(image, *table, bytes + offset[*table], extent[*table], work);

    /* The state word packs inputs above outputs: 3 inputs and 2 outputs give 770. */
    return work && qvCheck(system) && hasOneNamePerValue(system) && hasOneRangePerValue(image) &&
           wordAt(state, QVS_IOSZE) == ((system->inputValues * 256 + system->outputValues) & 0xFFFFU);
}

const char* qvImageValueName(const QvImage* image, unsigned index) {
    const char* name = (const char*)image->system.table[TT_IONAMES];
    if (index >= image->system.count[TT_IO])
        return NULL;
    for (; index != 0; --index)
        name += strlen(name) + 1;
    return name;
}
