#include "values/pzLocalClock.h"

#include "windows/time/SysInfoApi.h"

// The Windows branch reads the system's local time; its milliseconds are dropped, as the
// other branch's clock has none.
pzLocalClockReading pzReadLocalClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    auto field = [](WORD value) { return static_cast<std::int16_t>(value); };
    return pzLocalClockReading{field(now.wYear), field(now.wMonth),  field(now.wDay),
                               field(now.wHour), field(now.wMinute), field(now.wSecond)};
}
