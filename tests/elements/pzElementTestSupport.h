#pragma once

#include "base/pzString.h"
#include "errors/pzExceptionRuntime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pzelementtest {

// What a call threw: the code (0 when it threw nothing), the operation and the detail text.
struct Thrown {
    std::int32_t code = 0;
    std::string operation;
    std::string detail;
};

inline Thrown thrown(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Trelvin::pzExceptionRuntime& e) {
        return {e.getErrorCode(), e.getFunctionName(), e.getAddlInfo().getString()};
    }
    return {};
}

inline std::string text(const Trelvin::pzString& s) { return s.getString(); }

constexpr std::int32_t kIndexOutOfRange = 5012;

} // namespace pzelementtest
