/* The main program of code generated with the FILE_CODE option, which includes this file at its end.
 *
 * It computes every record of the data file <id>.ptn and writes inputs, outputs and flags to <id>.pfi, as Quorvel's
 * batch mode does, so that the two results can be compared byte for byte. Both files are in the current folder; the
 * result has the layout of the pattern file.
 *
 * The controller function is named after the project, so this file brings in as few names as it can: its own are
 * longer than an id, and stdio.h is its only header.
 */
#include <stdio.h>

#define QVFI_INPUTS     (sizeof iIdx / sizeof iIdx[0])
#define QVFI_TOKEN_SIZE 100
#define QVFI_MIN_WIDTH  10

typedef struct QvfiFiles {
    FILE* pattern;
    FILE* result;
    int hasLabels;              /* the commented layout: a title, a line of dashes, and a label on each record */
    int columns[QVFI_INPUTS];   /* where the pattern file has the inputs iIdx[0], iIdx[1], ... */
    double values[QVFI_INPUTS]; /* of the current record, in that order */
    char label[QVFI_TOKEN_SIZE];
} QvfiFiles;

static int qvfiFailure(const char* file, const char* problem, const char* detail) {
    fprintf(stderr, "%s: %s%s\n", file, problem, detail);
    return 0;
}

/* Old editors end a text file with Ctrl+Z. */
static int qvfiIsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == 0x1A;
}

/* Reads the next word of the line, cut to fit. Returns 0 at the line's end, which is left unread. */
static int qvfiReadToken(FILE* file, char* token) {
    int c, length = 0;
    do
        c = getc(file);
    while (qvfiIsBlank(c));
    for (; c != EOF && c != '\n' && !qvfiIsBlank(c); c = getc(file)) {
        if (length < QVFI_TOKEN_SIZE - 1)
            token[length++] = (char)c;
    }
    ungetc(c, file);
    token[length] = '\0';
    return length;
}

static void qvfiSkipLine(FILE* file) {
    int c;
    do
        c = getc(file);
    while (c != EOF && c != '\n');
}

/* Moves on to the next word, over any empty lines. Returns 0 at the end of the file. */
static int qvfiFindRecord(FILE* file) {
    int c;
    do
        c = getc(file);
    while (c == '\n' || qvfiIsBlank(c));
    return ungetc(c, file) != EOF;
}

/* The i/o value of that name, or -1. */
static int qvfiFindValue(const char* name) {
    int value, i;
    for (value = 0; value < nI + nO; ++value) {
        for (i = 0; name[i] != '\0' && name[i] == ioNames[value][i]; ++i)
            continue;
        if (name[i] == ioNames[value][i])
            return value;
    }
    return -1;
}

/* The generated scaling takes degrees on trust, and may round a result past the end of its range. */
static double qvfiWithinRange(int value, double number) {
    const double low = BVRShell[3 * value], high = BVRShell[3 * value + 1];
    return number < low ? low : number > high ? high : number;
}

static int qvfiIsAmong(int value, int count) {
    while (count > 0 && iIdx[count - 1] != value)
        --count;
    return count > 0;
}

/* Finds the column of every input; any other column is passed over. */
static int qvfiReadHeader(QvfiFiles* files) {
    char name[QVFI_TOKEN_SIZE];
    int column, value, found = 0;
    const int first = getc(files->pattern);
    files->hasLabels = first != '#';
    if (files->hasLabels && first != '\n')
        qvfiSkipLine(files->pattern);
    for (column = 0; qvfiReadToken(files->pattern, name); ++column) {
        value = qvfiFindValue(name);
        if (value < 0 || value >= nI)
            continue;
        if (qvfiIsAmong(value, found))
            return qvfiFailure(iname, "there are two columns named ", name);
        files->columns[found] = column;
        iIdx[found++] = value;
    }
    for (value = 0; value < nI; ++value) {
        if (!qvfiIsAmong(value, found))
            return qvfiFailure(iname, "there is no column named ", ioNames[value]);
    }
    qvfiSkipLine(files->pattern);
    if (files->hasLabels)
        qvfiSkipLine(files->pattern);
    return 1;
}

static int qvfiReadRecord(QvfiFiles* files) {
    char token[QVFI_TOKEN_SIZE], rest;
    int column, input = 0;
    if (files->hasLabels)
        qvfiReadToken(files->pattern, files->label);
    for (column = 0; input < nI; ++column) {
        double value;
        if (!qvfiReadToken(files->pattern, token) || sscanf(token, "%lg%c", &value, &rest) != 1 || value != value)
            return 0;
        if (column == files->columns[input])
            files->values[input++] = value;
    }
    qvfiSkipLine(files->pattern);
    return 1;
}

/* The i/o value in a column of the result. */
static int qvfiValueIn(int column) {
    return column < nI ? iIdx[column] : oIdx[column - nI];
}

/* How many records batch mode expects of the file, judging by the length of the next one. */
static long qvfiEstimateRecords(FILE* file) {
    const long start = ftell(file);
    long length, count;
    qvfiSkipLine(file);
    length = ftell(file) - start;
    fseek(file, 0, SEEK_END);
    count = length > 0 ? ftell(file) / length : 0;
    fseek(file, start, SEEK_SET);
    return count + count / 10;
}

/* NameLen holds the widths of the result's columns. */
static void qvfiWriteHeader(QvfiFiles* files) {
    int column, length;
    if (files->hasLabels) {
        const int indent = sprintf(files->label, "%s_#%ld ", ProjName, qvfiEstimateRecords(files->pattern));
        fprintf(files->result, "Batch results of %s\r\n", ProjName);
        length = fprintf(files->result, "%*s", indent > QVFI_MIN_WIDTH ? indent : QVFI_MIN_WIDTH, "");
    } else {
        length = fprintf(files->result, "#");
    }
    for (column = 0; column < nI + nO; ++column) {
        NameLen[column] = fprintf(files->result, "%*s ", QVFI_MIN_WIDTH, ioNames[qvfiValueIn(column)]) - 1;
        length += NameLen[column] + 1;
    }
    length += fprintf(files->result, "%*s\r\n", QVFI_MIN_WIDTH, "__flags__") - 2;
    if (!files->hasLabels) {
        ++NameLen[0];
        return;
    }
    for (; length > 0; --length)
        putc('-', files->result);
    fputs("\r\n", files->result);
}

static void qvfiComputeRecord(const QvfiFiles* files) {
    FLAGS flags;
    int column;
    for (column = 0; column < nI; ++column)
        ioSection[iIdx[column]] = qvfiWithinRange(iIdx[column], files->values[column]);
    flags = fuzzyproc();
    if (files->hasLabels)
        fprintf(files->result, "%-*s ", QVFI_MIN_WIDTH - 1, files->label);
    for (column = 0; column < nI + nO; ++column) {
        const int value = qvfiValueIn(column);
        const double number = column < nI ? files->values[column] : qvfiWithinRange(value, ioSection[value]);
        fprintf(files->result, "%*g ", NameLen[column], number == 0 ? 0.0 : number); /* never "-0" */
    }
    fprintf(files->result, "%*lu\r\n", QVFI_MIN_WIDTH, flags);
}

static int qvfiComputeFile(QvfiFiles* files) {
    unsigned long record;
    qvfiWriteHeader(files);
    for (record = 1; qvfiFindRecord(files->pattern); ++record) {
        if (!qvfiReadRecord(files)) {
            sprintf(files->label, "%lu", record);
            return qvfiFailure(iname, "a number is missing or malformed in record ", files->label);
        }
        qvfiComputeRecord(files);
    }
    return !ferror(files->pattern) || qvfiFailure(iname, "cannot be read", "");
}

static int qvfiWriteResult(QvfiFiles* files) {
    int computed, failed;
    files->result = fopen(oname, "wb");
    if (!files->result)
        return qvfiFailure(oname, "cannot be created", "");
    computed = qvfiComputeFile(files);
    failed = ferror(files->result);
    if (fclose(files->result) != 0 || failed)
        return qvfiFailure(oname, "cannot be written", "");
    return computed;
}

int QV_MAIN(void) {
    QvfiFiles qvfiFiles;
    int qvfiSucceeded;
    QV_PRJINIT();
    qvfiFiles.pattern = fopen(iname, "rb");
    if (!qvfiFiles.pattern)
        return !qvfiFailure(iname, "cannot be opened", "");
    qvfiSucceeded = qvfiReadHeader(&qvfiFiles) && qvfiWriteResult(&qvfiFiles);
    fclose(qvfiFiles.pattern);
    return !qvfiSucceeded;
}
