#include "ui/error_window.h"

ErrorWindowShown ErrorWindowLast;

void ErrorWindowOpen(uint16_t title, uint16_t text) {
    ErrorWindowLast.count++;
    ErrorWindowLast.title = title;
    ErrorWindowLast.text = text;
}
