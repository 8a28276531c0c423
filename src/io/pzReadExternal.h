#pragma once

#include "io/pzExternal.h"

#include <cstdint>
#include <string>

// A source: something the system reads a picture or text from. Adds the kind it reports,
// an info text (a file path, a resource number, a clipboard flavour ...), the picture's
// size (-1 until known) and prepareMapping, which lays copies of a picture over a
// destination. Rectangles are four floats: left, top, right, bottom, y growing downwards.
class pzReadExternal : public pzExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzReadExternal";

    pzReadExternal();
    ~pzReadExternal() override;

    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual std::int16_t getSourceID() const = 0;
    virtual std::int32_t getWidth() { return mWidth; }
    virtual std::int32_t getHeight() { return mHeight; }
    virtual void getDimension(std::int32_t* size);
    virtual std::wstring getInfo() const { return mInfo; }
    virtual void setDimension(std::int32_t width, std::int32_t height);
    virtual void setInfo(const std::wstring& info) { mInfo = info; }
    // A copy of the source takes over what its original has read of the same source and not yet
    // used (a document measured and not drawn), so that it is not read again. Nothing by default.
    virtual void shareReading(const pzReadExternal&) {}
    // The first copy's top-left corner (origin: x, y) and the numbers of rows and columns
    // (counts: rows first) that cover the destination with copies of the anchor's size.
    virtual void prepareMapping(const float* destination, const float* anchor, float* origin,
                                std::int32_t* counts) const;

protected:
    std::int32_t storedWidth() const { return mWidth; }
    std::int32_t storedHeight() const { return mHeight; }

private:
    void applyOwnDefaults();

    std::wstring mInfo;
    std::int32_t mWidth = -1;
    std::int32_t mHeight = -1;
};
