/* The least program that uses the small controller, to measure its size on a microcontroller. */
#include "small.h"

static volatile FUZZY first, second;

int main(void) {
    FUZZY output;
    initsmall();
    for (;;)
        small(first, second, &output);
}
