#pragma once

#include "base/pzString.h"
#include "errors/pzExceptionRuntime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pzelementtest {

// What a call threw: the code (0 when it threw nothing), the operation, the detail text and
// the source it names.
struct Thrown {
    std::int32_t code = 0;
    std::string operation;
    std::string detail;
    std::string file;
};

inline Thrown thrown(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Trelvin::pzExceptionRuntime& e) {
        return {e.getErrorCode(), e.getFunctionName(), e.getAddlInfo().getString(), e.getFileName()};
    }
    return {};
}

inline std::string text(const Trelvin::pzString& s) { return s.getString(); }

constexpr std::int32_t kIndexOutOfRange = 5012;

} // namespace pzelementtest
