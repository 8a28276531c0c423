#pragma once

#include <string>

// The texts an SVG document is made of at the lowest level: its numbers, its character
// references, the escaping of free texts and the bytes of the file. Free functions with
// no state, so that every writer of the document formats the same way.
namespace pzSVGFormat {

// A coordinate or offset: "0" below 1e-6 in magnitude (never "-0"), otherwise six
// significant digits without trailing zeros, and six fixed decimals where that general
// form would need an exponent ("1234567.000000", "0.000050"). Never an exponent.
std::wstring toString(double value);

// Six significant digits as "%g" writes them: trailing zeros dropped, an exponent with a
// sign and at least two digits when the decimal exponent is below -4 or at least 6
// ("595.276", "1e+06"). A value that is not finite is written as "0".
std::wstring generalNumber(double value);

// Every character as a hexadecimal character reference: "&#x" and at least four lowercase
// digits (the whole code point), then ";". A character that XML does not admit becomes
// the replacement character U+FFFD.
std::wstring characterReferences(const std::wstring& text);

// A free text (title, description, font name, image link) made safe as element content
// and as a double- or single-quoted attribute value: & < > " ' become entity references
// and characters that XML does not admit become U+FFFD.
std::wstring escapeMarkup(const std::wstring& text);

// A text made safe inside "<!-- " and " -->": a hyphen that follows a hyphen is preceded
// by a blank, so "--" never occurs, and characters that XML does not admit become U+FFFD.
std::wstring commentText(const std::wstring& text);

// True when XML 1.0 admits the code point as a character of a document.
bool isXMLCharacter(char32_t c);

} // namespace pzSVGFormat
