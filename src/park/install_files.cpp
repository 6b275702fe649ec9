#include "park/install_files.h"

#include <cstdio>

char PendingFilePath[PendingFilePathSize];

void PendingFileRemember(const char* path) {
    std::snprintf(PendingFilePath, sizeof PendingFilePath, "%s", path != nullptr ? path : "");
}

void InstallNewFiles() {}
