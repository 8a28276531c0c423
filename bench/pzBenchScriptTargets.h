#pragma once

// Receivers of a script reader's calls for benchmarks of the reader alone: an output that
// takes every call, drawing specifications that keep nothing, and checks that say yes.

#include "errors/pzError.h"
#include "script/pzScriptTargets.h"

#include <cstdint>
#include <string>
#include <vector>

class pzBenchOutput : public pzScriptOutput {
public:
    void assign(pzAssign*) override {}
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    pzError error;
};

class pzBenchSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

class pzBenchChecks : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    bool doesFileExist(const std::wstring&) const override { return true; }
    std::int32_t verifyFileName(const std::wstring&) const override { return kFileExists; }
    bool hasClipboardPicture() const override { return true; }
    bool verifyPictureIndex(std::int16_t) const override { return true; }
    bool verifyGradient(const std::vector<float>&, std::int32_t*) const override { return true; }
};
