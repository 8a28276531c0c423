#include "macos/HarfBuzzLibrary.h"

#include "linux/Requests.h"
#include "macos/LazyLibrary.h"

#include <cstddef>

namespace {

bool bindAll(void* library, HarfBuzzCalls& calls) {
    return quartzBind(library, "hb_blob_create", calls.createBlob) &&
           quartzBind(library, "hb_face_create_for_tables", calls.createFaceForTables) &&
           quartzBind(library, "hb_face_destroy", calls.destroyFace) &&
           quartzBind(library, "hb_font_create", calls.createFont) &&
           quartzBind(library, "hb_font_destroy", calls.destroyFont) &&
           quartzBind(library, "hb_font_set_scale", calls.setScale) &&
           quartzBind(library, "hb_font_set_var_coords_design", calls.setDesignCoordinates) &&
           quartzBind(library, "hb_buffer_create", calls.createBuffer) &&
           quartzBind(library, "hb_buffer_destroy", calls.destroyBuffer) &&
           quartzBind(library, "hb_buffer_add_utf16", calls.addUtf16) &&
           quartzBind(library, "hb_buffer_guess_segment_properties", calls.guessProperties) &&
           quartzBind(library, "hb_buffer_get_glyph_infos", calls.glyphInfos) &&
           quartzBind(library, "hb_buffer_get_glyph_positions", calls.glyphPositions) &&
           quartzBind(library, "hb_shape", calls.shape);
}

// HarfBuzz brings GLib, whose library constructors end the process where one of their
// allocations fails: it is loaded only with room to spare for its libraries (about 3 MiB of
// mappings, 20 KiB of them writable) and for their first allocations (tens of KiB, and the
// heap's growth by them).
constexpr AddressSpaceRoom kLoadRoom{std::size_t{4} << 20, std::size_t{1} << 20};

} // namespace

const HarfBuzzCalls* HarfBuzz(bool* passing) {
    bool outOfMemory = false;
    const HarfBuzzCalls* calls =
        quartzLoadCalls(PZ_HARFBUZZ_LIBRARY, bindAll, &outOfMemory, kLoadRoom, passing);
    // The text's own error for a shaper it could not load is no answer where memory was wanted.
    if (outOfMemory)
        NoteRequestOutOfMemory();
    return calls;
}
