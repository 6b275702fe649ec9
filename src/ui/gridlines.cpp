/*
 * Counts the gridlines' users, so each acquire needs one matching release; the count stops at 255
 * and at zero instead of wrapping.
 */
#include "ui/gridlines.h"

#include "paint/viewport_record.h"
#include "park/settings.h"
#include "ui/viewport.h"

uint8_t GridlinesShowCount;

void GridlinesShowAcquire() {
    if (GridlinesShowCount == UINT8_MAX) return;
    if (GridlinesShowCount++ == 0) MainViewFlagsChange(ViewFlagGridlines, true);
}

void GridlinesShowRelease() {
    if (GridlinesShowCount == 0) return;
    if (--GridlinesShowCount == 0 && Settings.landGridLines != 1)
        MainViewFlagsChange(ViewFlagGridlines, false);
}
