#include "park/news.h"

void NewsReset() {}
void NewsStep() {}
