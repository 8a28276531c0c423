/*
 * Plays the host's part: init and shutdown send their messages through FMExternCallProc, getString
 * does the same with a text buffer, and call converts its arguments and invokes a plug-in function
 * directly. SetUp and TearDown bring the plug-in and the host back to the same state, so that no
 * test depends on the one before.
 */
#include "pzPluginTestSupport.h"

#include "fmx/FMXHost.h"
#include "fmx/HostWindows.h"
#include "plugin/pzHostText.h"
#include "plugin/pzPluginEntry.h"

#include <algorithm>

namespace pztest {

std::string ascii(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

std::wstring resultText(const fmx::Data& result) {
    return pzTextToWString(result.GetAsText());
}

std::u16string getString(std::uint8_t id, std::uintptr_t capacity, const std::u16string& initial) {
    std::vector<char16_t> buffer(initial.begin(), initial.end());
    // One unit more than the larger of capacity and initial text, filled with zeros, so reading up
    // to the terminator below ends inside the buffer even when the message writes nothing.
    buffer.resize(std::max<std::size_t>(capacity, initial.size()) + 1, 0);
    fmx::CallBlock call;
    call.message = fmx::kMessageGetString;
    call.param1 = id;
    call.param3 = capacity;
    // For this message the result field carries the buffer's address in.
    call.result = reinterpret_cast<std::intptr_t>(buffer.data());
    FMExternCallProc(&call);
    return std::u16string(buffer.data());
}

void PluginTest::SetUp() {
    shutdown();   // whatever an earlier test left
    fmx::host::Reset();
    fmx::host::SetFrontWindow(false);
    env.SetValue(u"FilePath", u"file:/data/db/base.kst");
    env.SetValue(u"SystemLanguage", u"English");
    env.SetValue(u"ApplicationVersion", u"Host 10.0v1");
    env.SetValue(u"WindowZoomLevel", u"100");
}

void PluginTest::TearDown() {
    shutdown();
    fmx::host::Reset();
    fmx::host::SetFrontWindow(false);
}

std::intptr_t PluginTest::init(std::uint16_t apiVersion, std::uint8_t appType, const std::u16string& hostVersion) {
    return fmx::host::StartPlugin(FMExternCallProc, hostVersion, apiVersion, appType);
}

void PluginTest::shutdown() {
    fmx::host::StopPlugin(FMExternCallProc);
}

fmx::errcode PluginTest::call(Function function, const std::vector<Arg>& args) {
    fmx::DataVect vector;
    for (const Arg& a : args) {
        if (a.isNumber) {
            vector.PushBackNumber(a.number);
        } else {
            fmx::Text t;
            t.AssignWide(a.text.c_str());
            vector.PushBackText(t.units());
        }
    }
    // A fresh result for each call, so a function that answers nothing cannot pass with the text
    // of the call before.
    result = fmx::Data();
    return function(0, env, vector, result);
}

} // namespace pztest
