#pragma once

#include "io/pzWriteExternal.h"

// The in-memory sink that carries one finished, encoded picture out of an output device,
// with the picture's width and height (platform-neutral part: size and kind).
class pzWriteStream : public pzWriteExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteStream";

    pzWriteStream();
    ~pzWriteStream() override;

    std::int16_t getTargetID() const override;   // pzExternal::kStream
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual float getWidth() const { return mWidth; }
    virtual float getHeight() const { return mHeight; }
    virtual void setWidth(float width) { mWidth = width; }
    virtual void setHeight(float height) { mHeight = height; }

private:
    float mWidth = 0.0F;
    float mHeight = 0.0F;
};
