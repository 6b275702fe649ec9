/*
 * Holds one report in globals, joins its parts on request and shows it in the host's message box,
 * or on stderr before there is a host.
 */
#include "platform/error_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/host.h"

uint8_t ErrorReportPending;
uint8_t ErrorReportKind;
char ErrorReportCaption[ErrorReportBufferSize];
char ErrorReportText[ErrorReportBufferSize];
uint32_t ErrorReportValues[8];

void ErrorReportReset() {
    ErrorReportPending = 0;
    ErrorReportKind = 0;
    std::snprintf(ErrorReportCaption, sizeof ErrorReportCaption, "%s", "ORV Error Trapper");
    ErrorReportText[0] = 0;
    std::memset(ErrorReportValues, 0, sizeof ErrorReportValues);
}

// Text that does not fit is cut, and the result is terminated for any size above 0.
void ErrorReportCompose(char* out, int size) {
    if (ErrorReportKind == 0) {
        std::snprintf(out, size, "%s", ErrorReportText);
        return;
    }
    const uint32_t* v = ErrorReportValues;
    std::snprintf(out, size, "%s\n%08X, %08X, %08X, %08X\n%08X, %08X, %08X, %08X", ErrorReportText, v[0],
                  v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

namespace {

// Before a host is chosen there is no box to show, only stderr.
void Box(const char* caption, const char* text) {
    if (Host != nullptr)
        Host->messageBox(caption, text);
    else
        std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace

void ShowErrorReport() {
    // The dump adds 78 characters, so the longest text of 511 still fits.
    char text[ErrorReportBufferSize + 128];
    ErrorReportCompose(text, sizeof text);
    Box(ErrorReportCaption, text);
}

// Call it straight after the failure, before another library call can change errno.
void ReportLastError(const char* caption) {
    Box(caption, std::strerror(errno));
}
