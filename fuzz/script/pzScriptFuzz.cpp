// Drives the script reader on arbitrary bytes with receivers that accept every call and
// platform checks that answer from the text alone. Every input must end in calls or in an
// error that has a message in both languages.
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class AcceptingView : public pzScriptView {
public:
    pzScriptView* assign(pzAssign* call) override {
        // Read every argument the way receivers do, through each getter.
        for (std::int32_t i = 0; i < call->getNumOfArguments(); ++i) {
            for (std::int32_t n = 0; n < call->getNumOfItems(i) && n < 4; ++n)
                sink += call->getNthDouble(i, n) + call->getNthShort(i, n);
            sink += static_cast<double>(call->getString(i).size() + call->getAuxData(i).size());
        }
        return this;
    }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    double sink = 0;
    pzError error;
};

class AcceptingOutput : public pzScriptOutput {
public:
    void assign(pzAssign* call) override { count += call->getNumOfArguments(); }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    std::int32_t count = 0;
    pzError error;
};

class NullSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

// Answers that depend on the name only, so runs are reproducible.
class TextChecks : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring& name) const override { return name.size() % 2 == 0; }
    bool doesFileExist(const std::wstring& path) const override { return path.size() % 3 == 0; }
    std::int32_t verifyFileName(const std::wstring& path) const override {
        return path.size() % 2 == 0 ? kFileExists : -120;
    }
    bool hasClipboardPicture() const override { return true; }
    bool verifyPictureIndex(std::int16_t index) const override { return index >= 1 && index <= 42; }
    bool verifyGradient(const std::vector<float>& values, std::int32_t* info) const override {
        info[0] = values.size() % 5 == 3 ? pzError::kNoError : pzError::kInvalidNumOfElements;
        info[1] = -1;
        return info[0] == pzError::kNoError;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 65536)
        return 0;
    // The first byte chooses how the rest becomes text: bytes as Latin-1, or pairs of bytes
    // as 16-bit characters, which reach the typographic quotes and escapes above U+00FF.
    std::wstring text;
    if (data[0] % 2 == 0) {
        text.assign(data + 1, data + size);
    } else {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    }
    // One reader per process, as a host keeps one: building its function table for every
    // input would cost far more than reading most inputs. Each input starts from default
    // settings and without the last input's error.
    static pzUserSettings settings;
    static AcceptingView view;
    static AcceptingOutput output;
    static NullSpecs specs;
    static TextChecks checks;
    static pzScript script(&settings, &specs, &view, &output, &checks);
    settings.setDefaults();
    settings.setFilePath(L"/data");
    script.setViewRef(&view);
    script.resetError();
    script.tokenize(text);
    if (script.isError()) {
        const pzError* error = script.getError();
        if (error == nullptr || error->getErrorMessage(1, L"03").empty() || error->getErrorMessage(2, L"03").empty())
            std::abort();   // every fault must explain itself
    }
    return 0;
}
