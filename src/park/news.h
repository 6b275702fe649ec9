#pragma once
// News messages.

void NewsReset();
void NewsStep();
