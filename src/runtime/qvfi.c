/* The main program of code generated with the FILE_CODE option, which includes this file at its end.
 *
 * It computes every record of the data file <id>.ptn and writes inputs, outputs and flags to <id>.pfi, as Quorvel's
 * batch mode does. Both files are in the current folder; the result has the layout of the pattern file.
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

static int qvfiIsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\r';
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

static int qvfiIsDegree(int value) {
    const char* c = ioNames[value];
    while (*c != '\0' && *c != '.')
        ++c;
    return *c == '.';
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

/* NameLen holds the widths of the result's columns. */
static void qvfiWriteHeader(const QvfiFiles* files) {
    int column, length;
    if (files->hasLabels) {
        fprintf(files->result, "Results of the generated code of %s\r\n", ProjName);
        length = fprintf(files->result, "%*s", QVFI_MIN_WIDTH, "");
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
    for (column = 0; column < nI; ++column) {
        /* The generated scaling clamps crisp values, but takes degrees on trust. */
        const double value = files->values[column];
        ioSection[iIdx[column]] = !qvfiIsDegree(iIdx[column]) ? value : value < 0 ? 0 : value > 1 ? 1 : value;
    }
    flags = fuzzyproc();
    if (files->hasLabels)
        fprintf(files->result, "%-*s ", QVFI_MIN_WIDTH - 1, files->label);
    for (column = 0; column < nI + nO; ++column) {
        const double value = column < nI ? files->values[column] : ioSection[qvfiValueIn(column)];
        fprintf(files->result, "%*g ", NameLen[column], value == 0 ? 0.0 : value); /* never "-0" */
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
