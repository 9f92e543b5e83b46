/* Opens a runtime image (the contents of a runtime-table file) for the interpreter. */
#ifndef QVIMAGE_H
#define QVIMAGE_H

#include <stddef.h>

#include "qvinterp.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QvImage {
    QvSystem system; /* set the inputs in (QvCode*)system.table[TT_IO], call qvRun, read the outputs behind them */
    char baseType;   /* '8', '1', '3' or 'd' */
} QvImage;

/* Checks the image and decodes its tables into `work`, which needs one word per byte of the image and holds all that
 * `image` refers to. Returns 0 for a truncated or inconsistent image. */
int qvImageOpen(QvImage* image, const QvByte* bytes, size_t size, QvWord* work, size_t workWords);

/* The name of an i/o value, or null when there is no such value. */
const char* qvImageValueName(const QvImage* image, unsigned index);

#ifdef __cplusplus
}
#endif

#endif
