#include "park/settings.h"

void LoadSettings() {}
void SaveSettings() {}
