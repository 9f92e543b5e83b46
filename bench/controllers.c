/*
 * Gives both generated controllers one signature, so that MeasureSystem() can take either as a
 * function pointer; InitControllers() runs before them.
 */
#include "controllers.h"

#include "large.h"
#include "small.h"

void InitControllers(void) {
    initsmall();
    initlarge();
}

unsigned RunSmall(const unsigned short* inputs) {
    FUZZY output;
    small(inputs[0], inputs[1], &output);
    return output;
}

unsigned RunLarge(const unsigned short* inputs) {
    FUZZY output;
    large(inputs[0], inputs[1], inputs[2], inputs[3], &output);
    return output;
}
