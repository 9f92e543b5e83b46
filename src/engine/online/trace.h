// Recording the i/o values pass by pass, on the PC or on the target. The codes are those of engine/api/online_codes.h.
#pragma once

namespace qv {

bool TSStartTrace(int recorder, bool trigger, int maxSteps, int stepWidth);
bool TSStopTrace(int recorder);

// Any of the results may be null.
bool TSGetTraceInfo(int recorder, int* status, int* recordedSteps, int* maxSteps, int* stepWidth, int* possibleSteps,
                    int* bufferBytes);
bool TSGetTraceBuffer(int recorder, int code, double* values, char* timeText, int timeTextSize);

void TraceReset();
void RecordTraceStep();

// The recorder of the connected target, for the exports above.
bool TargetTraceStart(bool trigger, int maxSteps, int stepWidth);
bool TargetTraceStop();
bool TargetTraceInfo(int* status, int* recordedSteps, int* maxSteps, int* stepWidth, int* possibleSteps,
                     int* bufferBytes);
bool TargetTraceRead(int code, double* values);
void TargetTraceReset();

// Appends the values of the last pass to the value log, whose file it asks for when it knows none.
void WriteValueLog();
void ForgetValueLog();

}  // namespace qv
