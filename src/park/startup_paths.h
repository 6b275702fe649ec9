#pragma once
// Installation paths and data files.

void StartupPaths();
