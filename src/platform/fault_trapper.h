#pragma once
// The fault trapper: processor faults arrive as signals and end the program with a report on
// stderr; an interrupt or a termination asks for the normal shut-down.

// Installs the handlers. Safe to call more than once.
void FaultTrapperInstall();
// True once after an interrupt or termination arrived.
bool ShutdownSignalTake();
// Whether one arrived and is not yet taken: for loops that wait and must stop waiting.
bool ShutdownSignalPending();
// For a fault caught elsewhere: releases the display, shows the report and leaves the fault to the
// system, which ends the program as the signal would (exit code 3 should the signal not end it).
[[noreturn]] void FatalExceptionExit(int signal);
// The name a fault signal is reported under.
const char* FaultName(int signal, int code, bool nearStack);
// Builds the report of a fault with that name into out (at most size bytes, always terminated)
// from the error report block, using only async-signal-safe work. The length written.
int FaultReportCompose(char* out, int size, const char* name);
