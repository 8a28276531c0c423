#pragma once

// A host for the plug-in's tests: sends the entry point's messages, calls the functions
// as the host does, and resets the plug-in and the host stand-in around every test.

#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pztest {

inline const fmx::QuadChar kKSTM('K', 'S', 'T', 'M');

// ASCII of a wide text for traces; other characters become '?'.
std::string ascii(const std::wstring& text);

// The text of a result (wide, surrogate pairs joined).
std::wstring resultText(const fmx::Data& result);

using Function = fmx::errcode (*)(std::int16_t, const fmx::ExprEnv&, const fmx::DataVect&, fmx::Data&);

// An argument of a call: text or number.
struct Arg {
    Arg(const wchar_t* t) : text(t) {}
    Arg(std::wstring t) : text(std::move(t)) {}
    Arg(double n) : isNumber(true), number(n) {}
    Arg(int n) : isNumber(true), number(n) {}
    bool isNumber = false;
    double number = 0.0;
    std::wstring text;
};

// The host's get-string message for the id with a buffer of the capacity in UTF-16 units,
// holding the initial text beforehand; answers the buffer's text afterwards.
std::u16string getString(std::uint8_t id, std::uintptr_t capacity, const std::u16string& initial = u"untouched");

class PluginTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends the init message; answers the result field.
    std::intptr_t init(std::uint16_t apiVersion = 57, std::uint8_t appType = 1,
                       const std::u16string& hostVersion = u"Host 10.0v1");
    void shutdown();
    // The host's answers to the plug-in's calculations, set to sensible defaults.
    fmx::ExprEnv env;

    // Calls the function with the arguments; the result text and code are kept.
    fmx::errcode call(Function function, const std::vector<Arg>& args);
    std::wstring text() const { return resultText(result); }
    fmx::Data result;
};

} // namespace pztest
