// The request's drawing: the drawing object of the drawing folder, run on the script,
// with its output's picture streams and its curve-fitting results handed to the driver.
#include "plugin/pzDrawingRun.h"

#include "chart/overlays/pzCurveFittingData.h"
#include "drawing/pzDrawingOLD.h"
#include "drawing/pzOutput.h"
#include "errors/pzError.h"
#include "io/mac/pzWriteStreamMAC.h"

#include <memory>
#include <utility>

namespace {

// The charts' result table, owned (the plug-in's and the driver's copies) or borrowed
// from a drawing (which outlives the borrowing run).
class ChartFittingResults : public pzFittingResults {
public:
    ChartFittingResults() : mOwned(std::make_unique<pzCurveFittingData>()), mTable(mOwned.get()) {}
    explicit ChartFittingResults(const pzCurveFittingData* borrowed) : mTable(borrowed) {}

    bool isEmpty() const override { return !mTable || mTable->isEmpty(); }
    void clear() override {
        if (mOwned)
            mOwned->clear();
    }
    // Only an owned table takes copies; a drawing's table is read only.
    void set(const pzFittingResults* other) override {
        const auto* charts = dynamic_cast<const ChartFittingResults*>(other);
        if (mOwned && charts && charts->mTable)
            mOwned->set(charts->mTable);
    }
    double getCorrCoefficient(std::int32_t chart, std::int32_t series, std::int16_t type) const override {
        return mTable ? mTable->getCorrCoefficient(chart, series, type) : 0.0;
    }
    double getNthCoefficient(std::int32_t chart, std::int32_t series, std::int16_t type,
                             std::int32_t n) const override {
        return mTable ? mTable->getNthCoefficient(chart, series, type, n) : 0.0;
    }

private:
    std::unique_ptr<pzCurveFittingData> mOwned;
    const pzCurveFittingData* mTable;   // mOwned, or not owned: the drawing's table
};

class RequestDrawing : public pzDrawingRun {
public:
    explicit RequestDrawing(pzUserSettings* settings)
        : mDrawing(std::make_unique<pzDrawingOLD>(settings)), mResults(mDrawing->getCurveFittingData()) {}

    void run(std::wstring script) override { mDrawing->run(std::move(script)); }
    void run(std::u16string_view script) override { mDrawing->run(script); }
    bool isError() const override { return mDrawing->isError(); }
    const pzError* getError() const override { return mDrawing->getError(); }

    std::int32_t getNumOfStreams() const override {
        const pzOutput* output = mDrawing->getOutput();
        return output ? output->getNumOfStreams() : 0;
    }

    bool getNthStream(std::int32_t n, pzPictureStreamData& stream) const override {
        const pzOutput* output = mDrawing->getOutput();
        const pzWriteStreamMAC* written = output ? output->getNthStream(n) : nullptr;
        if (!written)
            return false;
        stream.formatID = written->getFormatID();
        stream.width = written->getWidth();
        stream.height = written->getHeight();
        stream.bytes = written->getBytePointer();
        stream.numOfBytes = static_cast<std::int32_t>(written->getNumOfBytes());
        return true;
    }

    const pzFittingResults* getCurveFittingData() const override { return &mResults; }
    bool saveFiles() override { return mDrawing->saveFiles(); }

private:
    std::unique_ptr<pzDrawingOLD> mDrawing;
    ChartFittingResults mResults;   // borrows the drawing's table
};

} // namespace

std::unique_ptr<pzDrawingRun> pzCreateDrawing(pzUserSettings* settings) {
    return std::make_unique<RequestDrawing>(settings);
}

std::unique_ptr<pzFittingResults> pzCreateFittingResults() {
    return std::make_unique<ChartFittingResults>();
}
