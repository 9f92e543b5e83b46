/* The registers and routines of generated code: a thin layer over the arithmetic that the debugger uses too. */
#include "qvlibc.h"

/* Included, so that the library is one file to compile, and so that its routines can call the work of the most
 * frequent ones straight away. */
#include "qvarith.c"

FUZZY crisp;
PFUZZY fuzptr;
PFUZZY pfuzvals;
PFUZZY tpptr;
PQVBYTE rtptr;
PFRAT fratptr;
PFUZZY xcomptr;
PFUZZY wptr;
PFUZZY defuzz;
BYTE bTNum;
BYTE bPar;
QVUSHORT usNumber;
FLAGS invalidflags;

static void passFourPointTerms(void) {
    tpptr += 4 * bTNum;
    fuzptr += bTNum;
}

void flms(void) {
    fuzzifyCorners(crisp, tpptr, bTNum, MAXFUZZY, fuzptr);
    passFourPointTerms();
}

void flmss(void) {
    qvFuzzifySlopes(crisp, tpptr, bTNum, MAXFUZZY, fuzptr);
    passFourPointTerms();
}

/* The point count is not known here. The generator ends each list at the top of the range and clamps crisp to that
 * range, so the search stops in time. */
void lms(void) {
    *fuzptr++ = qvFuzzifyPolyline(crisp, tpptr, UINT_MAX);
}

void sms(void) {
    *fuzptr++ = qvFuzzifySShape(crisp, tpptr, UINT_MAX, bPar);
}

void Min(void) {
    inferPartitioned(rtptr, fratptr, bTNum, fuzptr, pfuzvals, 0);
}

void minprod(void) {
    inferPartitioned(rtptr, fratptr, bTNum, fuzptr, pfuzvals, QV_WITH_SUPPORT);
}

void Max(void) {
    qvInferGroups(rtptr, qvAggregateMinMax, QV_PARAMETER_ONE, fuzptr, 0, MAXFUZZY);
}

void maxprod(void) {
    qvInferGroups(rtptr, qvAggregateMinMax, QV_PARAMETER_ONE, fuzptr, QV_WITH_SUPPORT, MAXFUZZY);
}

void minmaxprod(void) {
    qvInferGroups(rtptr, qvAggregateMinMax, bPar, fuzptr, QV_WITH_SUPPORT, MAXFUZZY);
}

void minavgprod(void) {
    qvInferGroups(rtptr, qvAggregateMinAvg, bPar, fuzptr, QV_WITH_SUPPORT, MAXFUZZY);
}

void gammaprod(void) {
    qvInferGroups(rtptr, qvAggregateGamma, bPar, fuzptr, QV_WITH_SUPPORT, MAXFUZZY);
}

void mmpbsum(void) {
    qvInferGroups(rtptr, qvAggregateMinMax, bPar, fuzptr, QV_WITH_SUPPORT | QV_BOUNDED_SUM, MAXFUZZY);
}

void mapbsum(void) {
    qvInferGroups(rtptr, qvAggregateMinAvg, bPar, fuzptr, QV_WITH_SUPPORT | QV_BOUNDED_SUM, MAXFUZZY);
}

void gpbsum(void) {
    qvInferGroups(rtptr, qvAggregateGamma, bPar, fuzptr, QV_WITH_SUPPORT | QV_BOUNDED_SUM, MAXFUZZY);
}

static void passOutput(int valid, unsigned terms) {
    invalidflags = invalidflags << 1 | (valid ? 0U : 1U);
    fuzptr += terms;
    xcomptr += terms;
}

void com(void) {
    passOutput(defuzzifyCom(fuzptr, xcomptr, bTNum, defuzz), bTNum);
}

void mom(void) {
    passOutput(qvDefuzzifyMom(fuzptr, xcomptr, (PFUZZY)0, bTNum, defuzz), bTNum);
}

void wcoxx(void) {
    passOutput(qvDefuzzifyWeightedCom(fuzptr, xcomptr, wptr, bTNum, MAXFUZZY, defuzz), bTNum);
    wptr += bTNum;
}

void wmom(void) {
    passOutput(qvDefuzzifyMom(fuzptr, xcomptr, wptr, bTNum, defuzz), bTNum);
    wptr += bTNum;
}

void hypercom(void) {
    const unsigned count = (unsigned)bTNum + bPar;
    QvHyperTerms terms;
    terms.centres = xcomptr;
    terms.weights = wptr;
    terms.rows = tpptr;
    terms.rowCount = usNumber;
    terms.span = crisp;
    terms.positiveCount = bTNum;
    terms.negativeCount = bPar;
    passOutput(qvDefuzzifyHyperCom(fuzptr, &terms, MAXFUZZY, (QvParabola*)0, defuzz), count);
    wptr += count;
    if (usNumber != 0) /* without rows there may be no table at all */
        tpptr += usNumber * (bPar + 1U);
}
