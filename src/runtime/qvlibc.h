/* The library that Quorvel's generated C code runs on.
 *
 * Compile qvlibc.c with QVLIBC8 or QVLIBC16 defined, as the generated source defines it. Generated code sets the
 * registers below and calls routines without arguments, so a controller is not reentrant, and two controllers of one
 * program must not interrupt each other.
 */
#ifndef QVLIBC_H
#define QVLIBC_H

#if defined(QVLIBC8) == defined(QVLIBC16)
#error Define either QVLIBC8 or QVLIBC16.
#endif

/* avr-libc's math.h says "inline" even to a C89 compiler. */
#if defined(__AVR__) && !defined(__STDC_VERSION__) && !defined(__cplusplus) && !defined(inline)
#define inline __inline__
#endif

/* Generated code that scales doubles has a round of its own, which must not meet the one in math.h. */
#include <math.h>
#undef round
#define round qvRound

#ifdef QV_KRC
#define QV_NO_ARGUMENTS
#else
#define QV_NO_ARGUMENTS void
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifndef FUZZYDEFINED
#ifdef QVLIBC8
typedef unsigned char FUZZY;
#else
typedef unsigned short FUZZY;
#endif
#define FUZZYDEFINED
#endif

#ifndef FLAGSDEFINED
typedef unsigned long int FLAGS;
#define FLAGSDEFINED
#endif

/* One name of each variant carries the width, so that linking 8-bit code with the 16-bit library fails loudly. */
#ifdef QVLIBC8
#define MAXFUZZY 0xFFU
#define fuzptr   fuzptr8
#define rTabTab  rTabTab8
#else
#define MAXFUZZY 0xFFFFU
#define fuzptr   fuzptr16
#define rTabTab  rTabTab16
#endif

/* Online code packs words right behind 8-bit codes. */
#if defined(QVLIBC8) && defined(__GNUC__)
typedef unsigned short __attribute__((aligned(1))) QVUSHORT;
#else
typedef unsigned short QVUSHORT;
#endif

typedef unsigned char BYTE;
typedef QVUSHORT FRAT;
typedef BYTE* PQVBYTE;
typedef BYTE* PTAB;
typedef FUZZY* PFUZZY;
typedef QVUSHORT* PQVUSHORT;
typedef FRAT* PFRAT;

/* Online code calls the interpreter instead (online.h); PRECOMPILER code and the library itself use what follows. */
#ifndef ONLINE

extern FUZZY crisp;        /* the input value; for hypercom the code span */
extern PFUZZY fuzptr;      /* the next degree */
extern PFUZZY pfuzvals;    /* all degrees, for Min and minprod */
extern PFUZZY tpptr;       /* term points */
extern PQVBYTE rtptr;      /* a rule table */
extern PFRAT fratptr;      /* its pass table */
extern PFUZZY xcomptr;     /* the next term centre */
extern PFUZZY wptr;        /* the next term weight */
extern PFUZZY defuzz;      /* where an output value goes */
extern BYTE bTNum;         /* a number of terms or passes */
extern BYTE bPar;          /* a parameter in 128ths; for hypercom the number of negative terms */
extern QVUSHORT usNumber;  /* rows of a HYPERCOM table */
extern FLAGS invalidflags; /* one bit per output, set when no rule fired */

/* Fuzzify crisp and move fuzptr past the degrees. */
void flms(QV_NO_ARGUMENTS);  /* bTNum terms by their corners; moves tpptr past them */
void flmss(QV_NO_ARGUMENTS); /* the same by their slopes */
void lms(QV_NO_ARGUMENTS);   /* one polyline, whose points must reach crisp; leaves tpptr */
void sms(QV_NO_ARGUMENTS);   /* the same as an S-shape with the parameter bPar */

/* Run the bTNum passes of the rules at rtptr; fuzptr is the first condition of the first pass. */
void Min(QV_NO_ARGUMENTS);
void minprod(QV_NO_ARGUMENTS);

/* Run the rules at rtptr over the degrees at fuzptr. */
void Max(QV_NO_ARGUMENTS);
void maxprod(QV_NO_ARGUMENTS);
void minmaxprod(QV_NO_ARGUMENTS);
void minavgprod(QV_NO_ARGUMENTS);
void gammaprod(QV_NO_ARGUMENTS);
void mmpbsum(QV_NO_ARGUMENTS);
void mapbsum(QV_NO_ARGUMENTS);
void gpbsum(QV_NO_ARGUMENTS);

/* Defuzzify and clear bTNum degrees, move fuzptr and xcomptr past them and shift a bit into invalidflags. */
void com(QV_NO_ARGUMENTS);
void mom(QV_NO_ARGUMENTS);
void wcoxx(QV_NO_ARGUMENTS); /* this and the following move wptr too */
void wmom(QV_NO_ARGUMENTS);
void hypercom(QV_NO_ARGUMENTS); /* also takes bPar negative terms, and moves tpptr past their usNumber rows */

#endif

#ifdef __cplusplus
}
#endif

#endif
