#pragma once

#include <hb.h>

// HarfBuzz is loaded by its shared-object name rather than with the plug-in: with the GLib,
// Graphite and PCRE2 it brings, it is four of the libraries each host process would load and
// relocate before its first request, and a request needs it only once it measures text.
struct HarfBuzzCalls {
    decltype(&hb_blob_create) createBlob = nullptr;
    decltype(&hb_face_create_for_tables) createFaceForTables = nullptr;
    decltype(&hb_face_destroy) destroyFace = nullptr;
    decltype(&hb_font_create) createFont = nullptr;
    decltype(&hb_font_destroy) destroyFont = nullptr;
    decltype(&hb_font_set_scale) setScale = nullptr;
    decltype(&hb_font_set_var_coords_design) setDesignCoordinates = nullptr;
    decltype(&hb_buffer_create) createBuffer = nullptr;
    decltype(&hb_buffer_destroy) destroyBuffer = nullptr;
    decltype(&hb_buffer_add_utf16) addUtf16 = nullptr;
    decltype(&hb_buffer_guess_segment_properties) guessProperties = nullptr;
    decltype(&hb_buffer_get_glyph_infos) glyphInfos = nullptr;
    decltype(&hb_buffer_get_glyph_positions) glyphPositions = nullptr;
    decltype(&hb_shape) shape = nullptr;
};

// The calls, loaded on first use; null when the library or one of its calls is missing, and
// text then has no face. `passing`, when given, says whether a null answer is for want of memory
// or of a descriptor, after which the library is loaded again at the next asking.
const HarfBuzzCalls* HarfBuzz(bool* passing = nullptr);
