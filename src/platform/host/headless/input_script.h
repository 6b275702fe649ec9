#pragma once
// The headless host's input script (--input FILE): one event a line, "FRAME EVENT ARGS", queued
// just before frame FRAME (counted from 1). '#' lines and blank lines are skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

struct ScriptEvent {
    int64_t frame;
    HostMessage message;
    std::string text; // the answer of HostDialogAnswer
};

// False with a message naming the line when a line is not understood.
bool InputScriptParse(const std::string& script, std::vector<ScriptEvent>* events, std::string* error);
