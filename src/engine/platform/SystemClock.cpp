#include "engine/platform/SystemClock.h"

#include <algorithm>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Built from the broken-down fields so no time-zone offset arithmetic is needed;
    // a leap second (tm_sec 60) is folded into 59.
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{std::min(local.tm_sec, 59)};
}

} // namespace engine
