#pragma once

#include "io/pzWriteClipboard.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzWriteClipboardSession;
class pzWriteStreamMAC;
struct CGImage;

// Puts a finished picture, or a text, on the clipboard. Every write replaces the whole
// clipboard: it is cleared, then receives the flavours of this one write, each under its
// concrete type (PNG, GIF and BMP apart), so several picture formats can be put at once.
// Texts go on the clipboard as UTF-8.
class pzWriteClipboardMAC : public pzWriteClipboard {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteClipboardMAC";
    using Bytes = std::vector<unsigned char>;

    pzWriteClipboardMAC();
    ~pzWriteClipboardMAC() override;

    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    virtual void writeString(const std::string& bytes);
    virtual void writeString(const std::wstring& text);
    // The device's streams, in the device's order; an absent stream is null. The raw
    // stream is never put.
    virtual void writeStreams(const pzWriteStreamMAC* pdf, const pzWriteStreamMAC* tiff,
                              const pzWriteStreamMAC* pict, const pzWriteStreamMAC* jpeg,
                              const pzWriteStreamMAC* png, const pzWriteStreamMAC* gif,
                              const pzWriteStreamMAC* bmp, const pzWriteStreamMAC* raw);
    virtual void writePDF(const Bytes& document);
    virtual void writePDF(const unsigned char* pixels, std::size_t count, const pzPictureFrame& frame);
    virtual void writeBitmap(const Bytes& document, const pzPictureFrame& frame);
    virtual void writeBitmap(const unsigned char* pixels, std::size_t count, const pzPictureFrame& frame);

    // Puts the bytes as the one flavour of the sink's format.
    void writeToClipboard(const Bytes& data);
    // The sink's format on the Scrap Manager ("????" for a format without a flavour) and
    // on the Pasteboard ("public.data" likewise).
    std::uint32_t getExportFormatType() const;
    std::string getExportFormatUTI() const;
    std::int16_t compressionQualityToCodecQ(std::int16_t quality) const;
    void deletePDFData();
    void verifyQuickTimeComponents();

private:
    // Clears the clipboard for a picture write; false with the error set.
    bool clearForPictures(const wchar_t* operation);
    bool putFlavour(const std::string& uti, std::uint32_t type, const unsigned char* bytes,
                    std::size_t count, const wchar_t* operation, int pasteboardLocation,
                    int scrapLocation);
    bool usePasteboard() const;
    void putText(const std::string& bytes);
    // The image exported in the sink's format, or none (error set).
    std::unique_ptr<Bytes> convertCGImage(CGImage* image);

    std::unique_ptr<Bytes> mPDFData;
    std::unique_ptr<pzWriteClipboardSession> mSession;   // the clipboard during one picture write
};
