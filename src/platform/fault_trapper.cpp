/*
 * Turns fatal signals into a short report on stderr and termination requests into a flag the game
 * polls. A fault goes from FaultHandler through FaultName and FaultReportCompose to write, then
 * ends the process. FaultTrapperInstall sets up both paths, and the error report's text and values
 * are included as they stand at the fault.
 */
#include "platform/fault_trapper.h"

#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "platform/display.h"
#include "platform/error_report.h"

namespace {

// Written in a signal handler and read outside it, hence this type.
volatile sig_atomic_t ShutdownSignalled;

// Room for the handler to run in when the fault was the stack running out.
alignas(16) char AlternateStack[64 * 1024];

// Appends to a bounded buffer, always leaving room for the terminator.
struct ReportBuilder {
    char* out;
    int size;
    int length = 0;
    void Put(char c) {
        // A size of 4 stores three characters; the rest are dropped.
        if (length + 1 < size) out[length++] = c;
    }
    void Text(const char* text, int limit) {
        for (int i = 0; i < limit && text[i] != 0; i++)
            Put(text[i]);
    }
    void Hex(uint32_t value) {
        // Takes the highest four bits first, so 0x1F gives 0000001F.
        for (int shift = 28; shift >= 0; shift -= 4)
            Put("0123456789ABCDEF"[(value >> shift) & 15]);
    }
};

// A fault address within this distance of the stack pointer is the stack running out.
constexpr uintptr_t StackFaultReach = 64 * 1024;

bool NearStack(void* address, void* context) {
#if defined(__x86_64__) && defined(REG_RSP)
    const auto* machine = static_cast<ucontext_t*>(context);
    const uintptr_t sp = uintptr_t(machine->uc_mcontext.gregs[REG_RSP]);
    const uintptr_t at = uintptr_t(address);
    // Adding to both sides avoids a subtraction that could wrap below zero.
    return at + StackFaultReach >= sp && at <= sp + StackFaultReach;
#else
    (void)address, (void)context;
    return false;
#endif
}

// Uses a local buffer, write and _exit, with no heap or stdio, since the fault may have struck
// inside either.
void FaultHandler(int signal, siginfo_t* info, void* context) {
    char report[ErrorReportBufferSize * 2 + 256];
    const int length = FaultReportCompose(
        report, sizeof report, FaultName(signal, info->si_code, NearStack(info->si_addr, context)));
    // write may take only part of the report, so the rest is offered again.
    for (int done = 0; done < length;) {
        const ssize_t put = write(STDERR_FILENO, report + done, size_t(length - done));
        if (put <= 0) break;
        done += int(put);
    }
    _exit(3);
}

void ShutdownHandler(int signal) {
    if (ShutdownSignalled) {
        // Asked twice before the game got round to it: end as the signal would.
        ::signal(signal, SIG_DFL);
        // The signal is blocked while its handler runs, so this one takes effect when the handler
        // returns.
        raise(signal);
        return;
    }
    ShutdownSignalled = 1;
}

} // namespace

const char* FaultName(int signal, int code, bool nearStack) {
    switch (signal) {
    case SIGSEGV:
        return nearStack ? "Stack Overflow" : "Access Violation";
    case SIGBUS:
        return code == BUS_ADRALN ? "Data Misalignment" : "In Page Error";
    case SIGILL:
        return code == ILL_PRVOPC || code == ILL_PRVREG ? "Priviledged Instruction" : "Illegal Instruction";
    case SIGFPE:
        return code == FPE_INTDIV   ? "Integer Divide by Zero"
               : code == FPE_INTOVF ? "Integer Overflow"
                                    : "Unspecified";
    default:
        return "Unspecified";
    }
}

// Returns the length without the terminator. Long reports are cut to size, and the dump has four
// values to a row.
int FaultReportCompose(char* out, int size, const char* name) {
    if (size <= 0) return 0;
    ReportBuilder report{out, size};
    report.Text("ORV Exception Trapper: Exception Raised - ", 64);
    report.Text(name, 64);
    report.Put('\n');
    report.Text(ErrorReportText, ErrorReportBufferSize);
    for (int i = 0; i < 8; i++) {
        report.Text(i % 4 == 0 ? "\n" : ", ", 2);
        report.Hex(ErrorReportValues[i]);
    }
    report.Put('\n');
    out[report.length] = 0;
    return report.length;
}

void FaultTrapperInstall() {
    stack_t stack{};
    stack.ss_sp = AlternateStack;
    stack.ss_size = sizeof AlternateStack;
    // This must precede the handlers that use SA_ONSTACK, and it serves only the calling thread.
    sigaltstack(&stack, nullptr);

    struct sigaction fault {};
    fault.sa_sigaction = FaultHandler;
    // SA_RESETHAND restores the default action on entry, so a fault inside the handler does not
    // run it again.
    fault.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&fault.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE})
        sigaction(signal, &fault, nullptr);

    struct sigaction shutdown {};
    shutdown.sa_handler = ShutdownHandler;
    sigemptyset(&shutdown.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        sigaction(signal, &shutdown, nullptr);
}

// Clearing the flag makes the next signal count as a first request again.
bool ShutdownSignalTake() {
    if (!ShutdownSignalled) return false;
    ShutdownSignalled = 0;
    return true;
}

bool ShutdownSignalPending() {
    return ShutdownSignalled != 0;
}

void FatalExceptionExit(int signal) {
    ReleaseDisplay();
    ShowErrorReport();
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // When called from a handler the signal may be blocked, and raise would only leave it pending.
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Reached only if the default action did not end the process.
    _exit(3);
}
