#pragma once

#include "errors/pzErrorOwner.h"
#include "script/pzScriptTargets.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzDrawingSpecs;
class pzLayerManager;
class pzWriteStreamMAC;

// The output of one drawing: turns the script's output calls into devices and targets,
// draws the layers on every device and hands out the picture streams for the host.
class pzOutput : public pzErrorOwner, public pzScriptOutput {
public:
    static constexpr const wchar_t* kClassName = L"pzOutput";
    static constexpr std::int32_t kMaxNumOfTargets = 100;

    pzOutput() = default;
    ~pzOutput() override = default;

    virtual void setUp(const pzDrawingSpecs* specs) = 0;
    virtual void reset() = 0;
    virtual void write(pzLayerManager* layers) = 0;
    void assign(pzAssign* call) override = 0;
    virtual std::int32_t getNumOfStreams() const = 0;
    virtual const pzWriteStreamMAC* getNthStream(std::int32_t n) const = 0;
    virtual void setDefaults() { resetError(); }
    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    // The script reader asks through its narrow interface; both answer the error object.
    bool isError() const override { return pzErrorOwner::isError(); }
    const pzError* getError() const override { return pzErrorOwner::getError(); }
};
