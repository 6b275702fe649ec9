#pragma once
// The report box shown at exit after a fatal error of the game.
#include <cstdint>

inline constexpr int ErrorReportBufferSize = 512;

extern uint8_t ErrorReportPending;
extern uint8_t ErrorReportKind; // 0 plain report, 1 followed by the eight-value dump
extern char ErrorReportCaption[ErrorReportBufferSize];
extern char ErrorReportText[ErrorReportBufferSize];
extern uint32_t ErrorReportValues[8];

void ErrorReportReset();
// The text of the report as the box shows it (with the dump for kind 1).
void ErrorReportCompose(char* out, int size);
void ShowErrorReport();
// A box under the caption with the system's words for the last error (errno).
void ReportLastError(const char* caption);
