// Encoded pictures and recorded metafiles written into the caller's OLE stream.
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusInternal.h"

#include "windows/ole/ObjIdl.h"

#include <algorithm>

namespace Gdiplus {

Status detail::writeToStream(IStream* stream, const std::vector<unsigned char>& bytes) {
    if (!stream)
        return InvalidParameter;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        ULONG written = 0;
        if (FAILED(stream->Write(bytes.data() + done, chunk, &written)) || written != chunk)
            return Win32Error;
        done += chunk;
    }
    return Ok;
}

Status Image::Save(IStream* stream, const CLSID* encoder, const EncoderParameters* parameters) {
    if (!stream || !encoder)
        return InvalidParameter;
    std::vector<unsigned char> bytes;
    const Status status = detail::encode(*this, *encoder, parameters, bytes);
    return status == Ok ? detail::writeToStream(stream, bytes) : status;
}

} // namespace Gdiplus
