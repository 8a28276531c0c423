#include "plugin/pzAddStreams.h"

#include "base/pzLogFile.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzInterface.h"
#include "settings/pzUserSettings.h"

#include <cmath>
#include <limits>

namespace {

// The image model's format ids (pzImageOLD), which sit above the plug-in's host glue.
struct FormatType {
    std::int16_t formatID;
    fmx::QuadChar type;
};

const FormatType kFormatTypes[] = {
    {2, fmx::QuadChar('G', 'I', 'F', 'f')},   // pzImageOLD::kGIF
    {3, fmx::QuadChar('J', 'P', 'E', 'G')},   // pzImageOLD::kJPG
    {4, fmx::QuadChar('T', 'I', 'F', 'F')},   // pzImageOLD::kTIF
    {5, fmx::QuadChar('P', 'N', 'G', 'f')},   // pzImageOLD::kPNG
    {6, fmx::QuadChar('B', 'M', 'P', ' ')},   // pzImageOLD::kBMP
    {7, fmx::QuadChar('P', 'I', 'C', 'T')},   // pzImageOLD::kPCT
    {8, fmx::QuadChar('M', 'E', 'T', 'A')},   // pzImageOLD::kEMF
    {9, fmx::QuadChar('P', 'D', 'F', ' ')},   // pzImageOLD::kPDF
};

// The first stream that exists.
bool firstStream(const pzInterface& driver, std::int32_t count, pzPictureStreamData& stream) {
    for (std::int32_t i = 0; i < count; ++i)
        if (driver.getNthStream(i, stream))
            return true;
    return false;
}

} // namespace

bool pzHostStreamType(std::int16_t formatID, fmx::QuadChar& type) {
    for (const FormatType& f : kFormatTypes) {
        if (f.formatID == formatID) {
            type = f.type;
            return true;
        }
    }
    return false;
}

std::int16_t pzSizeEntryValue(float value) {
    // Toward zero into 32 bits (out-of-range values and NaN saturate rather than overflow),
    // then the low 16 bits, as the host's 16-bit size fields wrap.
    const double t = std::isnan(value) ? 0.0 : std::trunc(static_cast<double>(value));
    const double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    const double hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    const auto whole = static_cast<std::int32_t>(t < lo ? lo : t > hi ? hi : t);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(whole) & 0xFFFFu));
}

fmx::errcode pzAddStreams(const pzInterface* driver, fmx::BinaryDataAutoPtr& container, const fmx::ExprEnv&) {
    const std::int32_t count = driver->getNumOfStreams();
    if (count < 1)
        return 0;
    fmx::errcode code = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        pzPictureStreamData stream;
        if (!driver->getNthStream(i, stream)) {
            pzLogFile::write(L"streamRef == 0L");
            continue;
        }
        fmx::QuadChar type;
        if (!pzHostStreamType(stream.formatID, type))
            continue;
        code = container->Add(type, static_cast<std::uint32_t>(stream.numOfBytes), stream.bytes);
        if (code != 0)
            return code;
    }
    // A refused size entry does not stop the file name, but it stays the answer.
    fmx::errcode sizeCode = 0;
    pzPictureStreamData first;
    if (firstStream(*driver, count, first)) {
        sizeCode = container->AddSIZEData(pzSizeEntryValue(first.width), pzSizeEntryValue(first.height));
        code = sizeCode;
    }
    const std::wstring fileName = driver->getUserSettings()->getFileName();
    if (!fileName.empty()) {
        fmx::TextAutoPtr name;
        name->AssignWide(fileName.c_str());
        code = container->AddFNAMData(*name);
    }
    return sizeCode != 0 ? sizeCode : code;
}
