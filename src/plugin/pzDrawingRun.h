#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class pzError;
class pzUserSettings;

// One picture stream of a finished drawing, as the container packing reads it: the
// format id (the image model's ids), the encoded bytes and the picture's size. The bytes
// belong to the drawing and stay valid while it lives.
struct pzPictureStreamData {
    std::int16_t formatID = 0;
    const unsigned char* bytes = nullptr;
    std::int32_t numOfBytes = 0;
    float width = 0.0f;
    float height = 0.0f;
};

// The curve-fitting results of a drawing, kept by the plug-in between requests for the
// host's questions about them. Holds the charts' result table.
class pzFittingResults {
public:
    virtual ~pzFittingResults() = default;
    virtual bool isEmpty() const = 0;
    virtual void clear() = 0;
    // Deletes its items, then copies the other's in order.
    virtual void set(const pzFittingResults* other) = 0;
    // The first item whose keys match answers; 0.0 without one (and for a coefficient
    // place at or beyond the item's count).
    virtual double getCorrCoefficient(std::int32_t chartIndex, std::int32_t seriesIndex,
                                      std::int16_t fitType) const = 0;
    virtual double getNthCoefficient(std::int32_t chartIndex, std::int32_t seriesIndex, std::int16_t fitType,
                                     std::int32_t n) const = 0;
};

// The drawing object of one request, as the request driver uses it: built on the
// request's user settings (borrowed), run once on the script, then read for its error,
// its picture streams and its curve-fitting results.
class pzDrawingRun {
public:
    virtual ~pzDrawingRun() = default;
    virtual void run(std::wstring script) = 0;
    // The host's UTF-16 text, read where it lies.
    virtual void run(std::u16string_view script) = 0;
    virtual bool isError() const = 0;
    virtual const pzError* getError() const = 0;
    virtual std::int32_t getNumOfStreams() const = 0;
    // False when the output holds no stream n.
    virtual bool getNthStream(std::int32_t n, pzPictureStreamData& stream) const = 0;
    virtual const pzFittingResults* getCurveFittingData() const = 0;   // none without a table
    // The files the run saved, each complete beside its place, take their names together, all or
    // none; false (the error set) where one could not. Until then, and where the drawing goes
    // without it, every file the script names stays as it was.
    virtual bool saveFiles() = 0;
};

// Creates the drawing object on the settings; the caller tests isError(). Throws only
// when memory runs out.
std::unique_ptr<pzDrawingRun> pzCreateDrawing(pzUserSettings* settings);
// An empty result table of the kind the linked drawing fills.
std::unique_ptr<pzFittingResults> pzCreateFittingResults();

// Tests put a drawing of their own in the linked one's place; none restores it.
using pzDrawingFactory = std::unique_ptr<pzDrawingRun> (*)(pzUserSettings* settings);
void pzSetDrawingFactoryForTesting(pzDrawingFactory factory);
