/*
 * Implements the doubles that stand in for the receivers and platform checks of a script, and the
 * harness that ties them to a real reader and real settings. A run clears the recorded calls,
 * reads the script, during which the doubles copy what reaches them, and then turns the reader's
 * error into a message. The checks answer from sets that a test fills beforehand.
 */
#include "pzScriptDoubles.h"

#include "settings/pzErrorSettings.h"
#include "settings/pzUserSettings.h"

#include <algorithm>
#include <cmath>

namespace pztest {

// Copies the contents out instead of keeping the pointer, so a test can look at a call after the
// script has ended.
RecordedCall record(const pzAssign& call) {
    RecordedCall recorded;
    recorded.fnIndex = call.getFnIndex();
    for (std::int32_t i = 0; i < call.getNumOfArguments(); ++i) {
        RecordedArgument argument;
        argument.empty = call.isEmpty(i);
        argument.items = call.getNumOfItems(i);
        for (std::int32_t n = 0; n < argument.items; ++n)
            argument.values.push_back(call.getNthDouble(i, n));
        argument.text = call.getString(i);
        argument.aux = call.getAuxData(i);
        recorded.arguments.push_back(argument);
    }
    return recorded;
}

// The call is recorded before the error is set, so the failing call counts among those received.
// The harness does not clear this error between runs, so a test that uses failOn needs a harness
// of its own.
pzScriptView* RecordingView::assign(pzAssign* call) {
    calls.push_back(record(*call));
    if (call->getFnIndex() == failOn)
        mError.set(pzError::kTooManyObjects);
    return this;
}

std::int32_t FakeChecks::verifyFileName(const std::wstring& path) const {
    if (files.count(path) > 0)
        return kFileExists;
    // For /data/a.png the folder is /data. Without a slash rfind gives npos, and the whole path is
    // looked up as a folder.
    const std::wstring folder = path.substr(0, path.rfind(L'/'));
    return folders.count(folder) > 0 ? kFileNotFoundInFolder : -120;
}

// info needs room for two numbers: the code, and the index of the offending element or -1 when the
// length is at fault.
bool FakeChecks::verifyGradient(const std::vector<float>& v, std::int32_t* info) const {
    const auto n = static_cast<std::int32_t>(v.size());
    auto fail = [&](std::int32_t code, std::int32_t index) {
        info[0] = code;
        info[1] = index;
        return false;
    };
    // The length is checked first because the element accesses below rely on it. It must be 3 +
    // 5k: 13 is the shortest with two stops, 503 the longest with 100.
    if (n % 5 != 3)
        return fail(pzError::kInvalidNumOfElements, -1);
    if (n < 13)
        return fail(pzError::kTooFewElements, -1);
    if (n >= 504)
        return fail(pzError::kTooManyElements, -1);
    auto whole = [](float x) { return std::fabs(x - std::trunc(x)) < 1e-10; };
    const auto kind = static_cast<std::int16_t>(v[0]);
    if (kind == 1) {
        if (v[1] < -360 || v[1] > 360)
            return fail(pzError::kOutOfRange, 1);
        if (!whole(v[2]) || (v[2] != 0 && v[2] != 1))
            return fail(pzError::kValueError, 2);
    } else if (kind == 2) {
        for (std::int32_t i : {1, 2})
            if (v[static_cast<std::size_t>(i)] < 0 || v[static_cast<std::size_t>(i)] > 1)
                return fail(pzError::kOutOfRange, i);
    } else {
        return fail(pzError::kOutOfRange, 0);
    }
    // With 13 values the stops begin at 3 and 8, and the last component read is at index 12.
    for (std::int32_t k = 0; 3 + 5 * k < n; ++k) {
        const std::int32_t at = 3 + 5 * k;
        if (v[static_cast<std::size_t>(at)] < 0 || v[static_cast<std::size_t>(at)] > 1)
            return fail(pzError::kOutOfRange, at);
        for (std::int32_t c = at + 1; c <= at + 4; ++c) {
            const float x = v[static_cast<std::size_t>(c)];
            // A fraction is reported before the range: 300.5 is a value error, 300 is out of
            // range.
            if (!whole(x))
                return fail(pzError::kValueError, c);
            if (x < 0 || x > 255)
                return fail(pzError::kOutOfRange, c);
        }
    }
    info[0] = pzError::kNoError;
    info[1] = -1;
    return true;
}

ScriptHarness::ScriptHarness() : settings(std::make_unique<pzUserSettings>()) {
    settings->setFilePath(L"/data");
    pzErrorSettings* errors = settings->getErrorSettings();
    errors->setMaxCharsOfErrScriptPart(pzErrorSettings::kOneLine);
    errors->setErrPartPrefix(L"--->");
    errors->setErrPartPostfix(L"<---");
    // The reader gets plain pointers, so the settings must exist before it. It is the last member
    // declared and is therefore destroyed before what it points to.
    script = std::make_unique<pzScript>(settings.get(), &specs, &view, &output, &checks);
}

// Defined here because the header just declares pzUserSettings, and unique_ptr needs the complete
// type to delete it.
ScriptHarness::~ScriptHarness() = default;

std::wstring ScriptHarness::run(const std::wstring& text, std::int16_t languageID) {
    return read([&] { script->tokenize(text); }, languageID);
}

std::wstring ScriptHarness::run(std::u16string_view text, std::int16_t languageID) {
    return read([&] { script->tokenize(text); }, languageID);
}

// The definition can stay in this file because both callers are here.
template <class Tokenize>
std::wstring ScriptHarness::read(Tokenize tokenize, std::int16_t languageID) {
    view.calls.clear();
    output.calls.clear();
    script->setViewRef(&view);
    script->resetError();   // a reader keeps its error; each run here starts afresh
    tokenize();
    if (!script->isError())
        return std::wstring();
    std::wstring message = script->getError()->getErrorMessage(languageID, L"03");
    std::replace(message.begin(), message.end(), L'\n', L'\r');
    return message;
}

std::int16_t ScriptHarness::code() const {
    return script->getError()->getErrorCode();
}

const RecordedCall& ScriptHarness::lastCall() const {
    // Static, so the reference stays valid when there was no call. A reference to a recorded call
    // ends with the next run, which clears the list.
    static const RecordedCall kNone;
    return view.calls.empty() ? kNone : view.calls.back();
}

} // namespace pztest
