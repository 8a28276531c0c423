/*
 * Each beep raises one function-local static count, which the other two calls read or zero.
 */
#include "macos/Sound.h"

namespace {

long& beepCount() {
    static long count = 0;
    return count;
}

}  // namespace

void SysBeep(SInt16) { ++beepCount(); }

long GetSysBeepCountForTesting() { return beepCount(); }

void ResetSysBeepCountForTesting() { beepCount() = 0; }
