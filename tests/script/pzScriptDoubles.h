#pragma once

// Test doubles for the receivers of script calls and the platform checks, and a small
// harness that reads a script the way the request driver does.

#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class pzUserSettings;

namespace pztest {

// The call that opens the drawing, on a line of its own.
inline const std::wstring kOpen = L"OpenDrawing(100;100)\r";

// ASCII of a script for test traces; other characters become '?'.
inline std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// What a receiver saw of one argument position.
struct RecordedArgument {
    bool empty = true;
    std::int32_t items = 0;
    std::vector<double> values;   // getNthDouble of every item
    std::wstring text;            // getString
    std::wstring aux;             // getAuxData
};

struct RecordedCall {
    std::int32_t fnIndex = pzFunction::kUnknown;
    std::vector<RecordedArgument> arguments;
};

RecordedCall record(const pzAssign& call);

class RecordingView : public pzScriptView {
public:
    pzScriptView* assign(pzAssign* call) override;
    bool isError() const override { return mError.isError(); }
    const pzError* getError() const override { return &mError; }

    std::vector<RecordedCall> calls;
    std::int32_t failOn = pzFunction::kUnknown;   // this function sets an error
    pzError mError;
};

class RecordingOutput : public pzScriptOutput {
public:
    void assign(pzAssign* call) override { calls.push_back(record(*call)); }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }

    std::vector<RecordedCall> calls;
    pzError mError;
};

class RecordingSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float w, float h) override { width = w; height = h; }
    void setRenderingInfo(std::int16_t k) override { kind = k; }
    float width = 0;
    float height = 0;
    std::int16_t kind = -1;
};

class FakeChecks : public pzScriptChecks {
public:
    wchar_t getPathSeparatorReplaced() const override { return replacedSeparator; }
    bool isFontAvailable(const std::wstring& name) const override { return name.empty() || fonts.count(name) > 0; }
    bool doesFileExist(const std::wstring& path) const override { return files.count(path) > 0; }
    std::int32_t verifyFileName(const std::wstring& path) const override;
    bool hasClipboardPicture() const override { return clipboard; }
    bool verifyPictureIndex(std::int16_t index) const override { return index >= 1 && index <= 42; }
    // The gradient rule: kind, two parameters, then stops of position and four components.
    bool verifyGradient(const std::vector<float>& values, std::int32_t* info) const override;

    std::set<std::wstring> fonts = {L"Verdana"};
    std::set<std::wstring> files;
    std::set<std::wstring> folders = {L"/data"};
    bool clipboard = false;
    wchar_t replacedSeparator = L':';
};

// Reads scripts with real settings (set up as the request driver does) and the doubles.
class ScriptHarness {
public:
    ScriptHarness();
    ~ScriptHarness();

    // Runs the script; answers the error message as the host gets it (flags "03", line
    // feeds turned into carriage returns), empty when the script ran.
    std::wstring run(const std::wstring& script, std::int16_t languageID = 1);
    // The same for a host's UTF-16 text, read where it lies as a request reads it.
    std::wstring run(std::u16string_view script, std::int16_t languageID = 1);
    std::int16_t code() const;
    const RecordedCall& lastCall() const;   // the last call the view received

    std::unique_ptr<pzUserSettings> settings;
    RecordingView view;
    RecordingOutput output;
    RecordingSpecs specs;
    FakeChecks checks;
    std::unique_ptr<pzScript> script;

private:
    template <class Tokenize>
    std::wstring read(Tokenize tokenize, std::int16_t languageID);
};

} // namespace pztest
