#pragma once

#include "io/pzReadFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Gdiplus {
class Graphics;
class Image;
} // namespace Gdiplus
class pzBitmap;
struct pzTiledPictureWIN;

// The file source of the Windows branch: picture files drawn through the drawing interface
// (EMF through its enhanced-metafile reader, every other format as a bitmap), and text
// files read in blocks for the chart data reader. Paths are kept in the Windows form.
class pzReadFileWIN : public pzReadFile {
public:
    static constexpr const wchar_t* kClassName = L"pzReadFileWIN";
    static constexpr std::size_t kBlockSize = 8192;

    pzReadFileWIN();
    pzReadFileWIN(const std::wstring& path, std::int16_t formatID);
    ~pzReadFileWIN() override;
    pzReadFileWIN(const pzReadFileWIN&) = delete;
    pzReadFileWIN& operator=(const pzReadFileWIN&) = delete;

    std::wstring getInfo() const override;   // "/" become "\"
    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    // The bytes equal to c from the read position to the end.
    virtual std::int32_t count(wchar_t c);
    // The largest number of separator bytes in one line, lines ending at lineEnd bytes.
    virtual std::int32_t count(wchar_t lineEnd, wchar_t separator);
    virtual void setFilePointer(std::int32_t offset, bool relative);
    // The bytes up to lineEnd (not included), each as one character, untrimmed; a line feed
    // end also takes a carriage return right after it.
    virtual std::wstring readLine(wchar_t lineEnd);
    virtual void draw(Gdiplus::Graphics* target, const float* rect, const float* anchor);
    virtual void draw(Gdiplus::Graphics* target, const float* rect);
    virtual void draw(Gdiplus::Image* target, const float* rect, const float* anchor);
    virtual void copy(pzBitmap*) {}

    std::int16_t getImageFormat() const { return mImageFormat; }
    const std::wstring& getExtension() const { return mExtension; }
    bool hasFile() const { return mFile != nullptr; }

    void setUpImageFormat(const std::wstring& extension);
    void calculateDimension();

private:
    void init();
    std::wstring at(const wchar_t* operation, int step) const;
    void drawPicture(Gdiplus::Graphics& target, const float* rect, const float* anchor);
    // True, with the error set and the file closed, when the open bitmap file holds more
    // pixels than the budget allows.
    bool refusesOversizedPicture(const wchar_t* operation);
    // True when the open picture file holds more than picture files may, or its size cannot be had.
    bool exceedsPictureFileCeiling();
    // Reads the next block at the read position: the bytes read, or -1 on a read error.
    std::int64_t readBlock(unsigned char* buffer);
    void readFailed(const wchar_t* operation, int step);

    std::FILE* mFile = nullptr;   // owned
    std::wstring mFilePath;       // the open file's path; empty when closed
    std::int16_t mImageFormat = 0;
    std::wstring mExtension;
};
