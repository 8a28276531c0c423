#pragma once

#include "base/pzString.h"
#include "errors/pzExceptionRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pztest {

// Runs an action that must throw pzExceptionRuntime and checks code, method name and detail.
template <typename Action>
void expectRuntimeError(Action action, std::int32_t code, const std::string& method,
                        const std::wstring& detail) {
    try {
        action();
        ADD_FAILURE() << "no pzExceptionRuntime thrown";
    } catch (const Trelvin::pzExceptionRuntime& e) {
        EXPECT_EQ(e.getErrorCode(), code);
        EXPECT_EQ(std::string(e.getFunctionName()), method);
        EXPECT_EQ(e.getAddlInfo().getWString(), detail);
    }
}

} // namespace pztest
