#include "park/research_window.h"

// The window comes with the park management windows.
void ResearchWindowOpen() {}
