#pragma once
// The settings file.

void LoadSettings();
void SaveSettings();
