#pragma once

#include "io/pzReadExternal.h"

class pzBitmap;
struct CGContext;

// The source of a picture named by a URL. It transfers nothing: it keeps an open state,
// reports no size and draws nothing, without an error.
class pzReadURL : public pzReadExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzReadURL";

    pzReadURL();
    ~pzReadURL() override;

    std::int16_t getSourceID() const override;   // pzExternal::kURL
    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(const float* destination);
    virtual void draw(const float* destination, const float* anchor);
    virtual void copy(const pzBitmap* bitmap);   // no effect

    void open();
    void close();
    void calculateDimension();
};
