#include "park/startup_paths.h"

void StartupPaths() {}
