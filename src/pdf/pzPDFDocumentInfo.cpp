/*
 * Produces the document information entries: dates come from a replaceable clock, and texts become
 * hexadecimal strings in one of two encodings. The constructor reads the clock once, so a
 * substitute clock must be set before the object is made. getData then writes the stored stamps
 * and the producer, followed by the optional texts that are not empty.
 */
#include "pdf/pzPDFDocumentInfo.h"

#include "pdf/pzPDFConstants.h"
#include "pdf/pzPDFFormat.h"

#include <cstdio>
#include <cstdlib>

namespace Trelvin {

namespace {

std::time_t systemNow() {
    return std::time(nullptr);
}

// Shared by all document information objects; setClock never leaves it null, so getTimeStamp can
// call it unchecked.
pzPDFDocumentInfo::Clock gClock = &systemNow;

std::string twoDigits(long value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02ld", value % 100);
    return buffer;
}

// Characters that a reader decoding PDFDocEncoding shows as they are: printable ASCII and
// Latin-1 above the no-break space, except the soft hyphen.
bool isPDFDocSafe(wchar_t c) {
    // PDFDocEncoding leaves this code undefined.
    if (c == 0xAD)
        return false;
    // The gap from 0x7F to 0xA0 is left out because PDFDocEncoding differs from Latin-1 there; it
    // has the euro sign at 0xA0, for example.
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF);
}

// High byte first, as UTF-16BE requires: 0x20AC is written as 20, then AC.
void appendUnit(std::string& out, unsigned unit) {
    pzPDFFormat::appendHexByte(out, static_cast<std::uint8_t>(unit >> 8));
    pzPDFFormat::appendHexByte(out, static_cast<std::uint8_t>(unit & 0xFF));
}

} // namespace

void pzPDFDocumentInfo::setClock(Clock clock) {
    gClock = clock != nullptr ? clock : &systemNow;
}

void pzPDFDocumentInfo::resetClock() {
    gClock = &systemNow;
}

// Both dates come from one clock reading, so they cannot differ by a second.
pzPDFDocumentInfo::pzPDFDocumentInfo() : mProducer(pzPDFConstants::kProducer) {
    mCreationDate = getTimeStamp();
    mModificationDate = mCreationDate;
}

std::string pzPDFDocumentInfo::getTimeStamp() {
    return toTimeStamp(gClock());
}

std::string pzPDFDocumentInfo::toTimeStamp(std::time_t instant) {
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr)
        return "19700101000000+00'00'";
    // The zone's own offset, so that half-hour zones and those beyond twelve hours come out
    // right; daylight saving time is part of it.
    const long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is written separately, so the parts are taken from the magnitude: -210 minutes
    // gives -03'30'.
    const long magnitude = std::labs(offsetMinutes);
    char year[16];
    std::snprintf(year, sizeof year, "%d", local.tm_year + 1900);
    return std::string(year) + twoDigits(local.tm_mon + 1) + twoDigits(local.tm_mday) +
           twoDigits(local.tm_hour) + twoDigits(local.tm_min) + twoDigits(local.tm_sec) +
           (offsetMinutes >= 0 ? "+" : "-") + twoDigits(magnitude / 60) + "'" + twoDigits(magnitude % 60) +
           "'";
}

// One unsafe character switches the whole string to UTF-16; an empty text counts as safe.
std::string pzPDFDocumentInfo::toTextString(const std::wstring& text) {
    bool safe = true;
    for (const wchar_t c : text)
        safe = safe && isPDFDocSafe(c);
    if (safe)
        return pzPDFFormat::toHexCode(text);
    std::string out = "<feff";
    for (const wchar_t c : text) {
        const auto code = static_cast<unsigned long>(c);
        // Surrogate codes and values beyond Unicode's range have no valid UTF-16 form and become
        // the replacement character.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            appendUnit(out, 0xFFFD);
        } else if (code > 0xFFFF) {
            // Splits the code into a surrogate pair: 0x1F600 leaves 0xF600, which gives D83D and
            // DE00.
            const unsigned long v = code - 0x10000;
            appendUnit(out, static_cast<unsigned>(0xD800 + (v >> 10)));
            appendUnit(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        } else
            appendUnit(out, static_cast<unsigned>(code));
    }
    out += '>';
    return out;
}

void pzPDFDocumentInfo::getData(std::string& out) const {
    out += " /CreationDate (D:" + mCreationDate + ")";
    out += " /ModDate (D:" + mModificationDate + ")";
    out += " /Producer " + toTextString(mProducer);
    const std::pair<const char*, const std::wstring*> optional[] = {{" /Title ", &mTitle},
                                                                    {" /Subject ", &mSubject},
                                                                    {" /Author ", &mAuthor},
                                                                    {" /Creator ", &mCreator},
                                                                    {" /Keywords ", &mKeywords}};
    for (const auto& [key, value] : optional) {
        if (!value->empty())
            out += key + toTextString(*value);
    }
}

} // namespace Trelvin
