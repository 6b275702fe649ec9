/*
 * Checks that a crashing program still writes a readable report to stderr before it dies. The
 * tests that crash do so in a forked child through InChild, so the test program survives and can
 * compare the child's wait status and its stderr text. Two tests need no crash and call FaultName
 * and FaultReportCompose directly. The report's text and values live in globals that a child
 * inherits as a copy, so what a child writes there never reaches the parent.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/fault_trapper.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

namespace {

// Built without the sanitizers, so the processor itself faults. The quotient goes to a volatile
// store, so that no build drops the division as unused.
volatile int Quotient;
__attribute__((noipa, no_sanitize("undefined"))) void Divide(int a, int b) {
    // Volatile operands keep the compiler from working out the division itself, and noipa keeps
    // the caller's constant 0 from reaching this body.
    volatile int numerator = a, denominator = b;
    Quotient = numerator / denominator;
}

// Recursion that no optimiser can turn into a loop, deep until the stack runs out.
volatile bool KeepGoing = true;
__attribute__((noinline, no_sanitize("address"))) int Deeper(int depth) {
    // Takes at least 1 KiB of stack per call, so an 8 MiB stack, for example, is gone within about
    // 8192 calls.
    volatile char pad[1024];
    pad[0] = char(depth);
    // The addition after the call keeps this frame alive, so it cannot become a tail call.
    // KeepGoing is volatile, so the compiler cannot assume how the recursion ends.
    return KeepGoing ? Deeper(depth + 1) + pad[0] : 0;
}

// Runs `body` in a child process; its exit status and what it wrote to stderr.
template <typename Body> std::pair<int, std::string> InChild(Body body) {
    int pipeEnds[2];
    // A status of -1 counts as neither exited nor signalled, so the caller's ASSERT fails.
    if (pipe(pipeEnds) != 0) return {-1, ""};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        body();
        // Reached only if the body returns without dying. The status 0 then fails the callers'
        // checks, and _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(0);
    }
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the pipe.
    close(pipeEnds[1]);
    std::string out;
    char buffer[512];
    // Drained before waitpid, because a child that fills the pipe would block in its write and
    // never exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {status, out};
}

} // namespace

TEST(FaultTrapper, AChildDividingByZeroReportsTheFaultWithTheDump) {
    const auto [status, report] = InChild([] {
        ErrorReportReset();
        std::snprintf(ErrorReportText, sizeof ErrorReportText, "%s", "while stepping");
        ErrorReportValues[0] = 0xABCD;
        FaultTrapperInstall();
        Divide(7, 0);
    });
    // The installed trapper ends the process with a nonzero exit code, so SIGFPE must not show up
    // as the cause of death.
    ASSERT_TRUE(WIFEXITED(status)) << report;
    EXPECT_NE(WEXITSTATUS(status), 0);
    // Values print as eight hex digits, four to a row: 0xABCD in slot 0 becomes 0000ABCD, and the
    // seven slots left by the reset print as zeros.
    EXPECT_EQ(report, "ORV Exception Trapper: Exception Raised - Integer Divide by Zero\nwhile stepping\n"
                      "0000ABCD, 00000000, 00000000, 00000000\n00000000, 00000000, 00000000, 00000000\n");
}

TEST(FaultTrapper, FaultsAreNamedByKind) {
    struct Case {
        int signal, code;
        // Separates a stack overflow from other bad accesses; the first two rows differ in nothing
        // else.
        bool nearStack;
        const char* name;
    };
    const Case cases[] = {
        {SIGSEGV, SEGV_MAPERR, false, "Access Violation"},
        {SIGSEGV, SEGV_MAPERR, true, "Stack Overflow"},
        {SIGBUS, BUS_ADRALN, false, "Data Misalignment"},
        {SIGBUS, BUS_ADRERR, false, "In Page Error"},
        {SIGILL, ILL_ILLOPC, false, "Illegal Instruction"},
        {SIGILL, ILL_PRVOPC, false, "Priviledged Instruction"},
        {SIGFPE, FPE_INTDIV, false, "Integer Divide by Zero"},
        {SIGFPE, FPE_INTOVF, false, "Integer Overflow"},
        {SIGFPE, FPE_FLTDIV, false, "Unspecified"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FaultName(c.signal, c.code, c.nearStack), c.name) << c.name;
}

TEST(FaultTrapper, TheReportStaysInItsBufferWhateverTheTextHolds) {
    ErrorReportReset();
    // A text that fills its buffer with no terminator must not run the report past it.
    for (char& c : ErrorReportText)
        c = 'x';
    char small[64];
    // The result is the number of characters kept, not the length the full report would have had:
    // 64 bytes hold 63 and the terminator.
    const int length = FaultReportCompose(small, sizeof small, "Access Violation");
    EXPECT_EQ(length, 63);
    EXPECT_EQ(small[63], 0);
    char large[2048];
    const std::string report(large, size_t(FaultReportCompose(large, sizeof large, "Unspecified")));
    // The heading "ORV Exception Trapper: " is 23 characters long, so the message starts at index
    // 23.
    EXPECT_EQ(report.find("Exception Raised - Unspecified\n"), 23u);
    // With no terminator the text counts as exactly the buffer's size, and the newline and values
    // follow straight after it.
    EXPECT_NE(report.find(std::string(ErrorReportBufferSize, 'x') + "\n00000000"), std::string::npos);
}

// A handler cannot run on the exhausted stack, so this passes only if the trapper has given it
// another one; otherwise the system would kill the child and WIFEXITED would be false.
TEST(FaultTrapper, AnOverflowingStackIsReported) {
    const auto [status, report] = InChild([] {
        ErrorReportReset();
        FaultTrapperInstall();
        Deeper(0);
    });
    ASSERT_TRUE(WIFEXITED(status)) << report;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(report.find("Exception Raised - "), std::string::npos) << report;
}

TEST(FaultTrapper, AFaultCaughtElsewhereIsReportedAndLeftToTheSystem) {
    for (const int signal : {SIGFPE, SIGSEGV}) {
        // FaultTrapperInstall is not called here; the signal number is handed straight to
        // FatalExceptionExit, with the headless platform started and a display mode set. The
        // report then carries the "Error Trapper" heading.
        const auto [status, report] = InChild([signal] {
            Host = HeadlessHost();
            HeadlessReset();
            PlatformStartup("");
            SetDisplayMode(1);
            std::snprintf(ErrorReportText, sizeof ErrorReportText, "%s", "the map was lost");
            ErrorReportKind = 1;
            // Slot 7 is the last one, so it must print at the end of the second row.
            ErrorReportValues[7] = 0x1234;
            FatalExceptionExit(signal);
        });
        // Not the trapper's exit: the system ends the program as the signal does.
        ASSERT_TRUE(WIFSIGNALED(status)) << signal << " " << report;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_NE(report.find("ORV Error Trapper: the map was lost\n00000000, 00000000, 00000000, 00000000\n"
                              "00000000, 00000000, 00000000, 00001234"),
                  std::string::npos)
            << report;
    }
}
