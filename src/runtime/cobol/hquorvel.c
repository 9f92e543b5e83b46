/* HQUORVEL, the routine that generated COBOL programs call. Compile it with Runtime/C on the include path.
 *
 * The table is the runtime image with one element in each of its 65535 items, which are PIC S9(5) BINARY: four bytes,
 * the highest first. Item t + 1 is the number of the item at which table t begins.
 */
#include "qvarith.c"
#include "qvinterp.c"

#define QV_ITEM_COUNT 65535U
#define QV_ITEM_SIZE  4
#define QV_TOP        0xFFFFU
#define QV_DAMAGED    8 /* the RETURN-CODE when the table is not a sound system */

/* From TT_SHAPES on they hold bytes. */
static const QvByte itemOrder[] = {TT_TABOFS, TT_STATE, TT_IO,     TT_FUZZYS,   TT_4PMBF, TT_MBF,   TT_XCOM, TT_WEIGHTS,
                                   TT_ICL,    TT_FRAT,  TT_SHAPES, TT_INFTYPES, TT_RT,    TT_DEFUZ, TT_SIZE};

/* The items as the interpreter reads them, each at its own index. */
static QvWord itemWords[QV_ITEM_COUNT];
static QvByte itemBytes[QV_ITEM_COUNT];

/* A field of the input record may be negative, or too large for a code. */
static unsigned itemAt(const QvByte* items, unsigned index) {
    const QvByte* const item = items + (size_t)index * QV_ITEM_SIZE;
    if (item[0] & 0x80)
        return 0;
    return item[0] != 0 || item[1] != 0 ? QV_TOP : (unsigned)item[2] << 8 | item[3];
}

static void storeItem(QvByte* item, unsigned long value) {
    int i;
    for (i = QV_ITEM_SIZE - 1; i >= 0; --i, value >>= 8)
        item[i] = (QvByte)(value & 0xFFU);
}

static int openItems(const QvByte* items, QvSystem* system, unsigned* offset) {
    const unsigned used = itemAt(items, TT_SIZE + QVS_KBMUSED);
    unsigned i;
    memset(system, 0, sizeof *system);
    for (i = 0; i < TT_SIZE; ++i)
        offset[i] = itemAt(items, i) - 1;
    if (offset[TT_TABOFS] != 0 || offset[TT_STATE] != TT_SIZE ||
        !qvMeasureTables(itemOrder, offset, used, system->count))
        return 0;
    for (i = 0; i < used; ++i) {
        itemWords[i] = (QvWord)itemAt(items, i);
        itemBytes[i] = (QvByte)itemWords[i];
    }
    for (i = 0; itemOrder[i] != TT_SHAPES; ++i)
        system->table[itemOrder[i]] = itemWords + offset[itemOrder[i]];
    for (; itemOrder[i] != TT_SIZE; ++i)
        system->table[itemOrder[i]] = itemBytes + offset[itemOrder[i]];
    system->top = QV_TOP;
    return qvCheck(system);
}

/* Computes the output items of TT_IO from its input items. `flags` gets one bit per output that took its default. */
int HQUORVEL(QvByte* items, QvByte* flags) {
    QvSystem system;
    unsigned offset[TT_SIZE], value;
    if (!openItems(items, &system, offset))
        return QV_DAMAGED;
    storeItem(flags, qvRun(&system));
    for (value = system.inputValues; value < system.count[TT_IO]; ++value)
        storeItem(items + (size_t)(offset[TT_IO] + value) * QV_ITEM_SIZE, itemWords[offset[TT_IO] + value]);
    return 0;
}
