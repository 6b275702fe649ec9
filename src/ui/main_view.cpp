#include "ui/main_view.h"

void MainWindowsCreate() {}
