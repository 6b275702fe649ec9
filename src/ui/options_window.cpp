#include "ui/options_window.h"

void OptionsWindowOpen() {}
