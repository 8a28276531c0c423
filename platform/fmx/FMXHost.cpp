#include "fmx/FMXHost.h"

#include "fmx/FMXRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fmx {

namespace {

struct Refusal {
    QuadChar type;
    std::int16_t functionId = 0;
    errcode code = kNoErr;
};

// The host's state: one registry for the plug-in and the host program alike.
struct HostState {
    std::vector<host::RegisteredFunction> functions;
    std::vector<Refusal> refusedRegistrations;
    std::vector<Refusal> refusedEntries;
};

HostState& state() {
    static HostState s;
    return s;
}

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Writes the code point as one or two UTF-16 units (a value that is no Unicode scalar as
// U+FFFD); the end of what was written.
char16_t* putCodePoint(char16_t* out, char32_t point) {
    if (point > 0x10FFFF || isSurrogate(point))
        point = kReplacement;
    if (point < 0x10000) {
        *out++ = static_cast<char16_t>(point);
        return out;
    }
    point -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (point >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    return out;
}

// The code point of the UTF-8 sequence at `at`, which it passes. A sequence that breaks off
// is one fault of the bytes read so far; a fault, an overlong form, a surrogate or a value
// beyond U+10FFFF reads as U+FFFD.
char32_t decodeSequence(const unsigned char* bytes, std::size_t size, std::size_t& at) {
    const unsigned char lead = bytes[at];
    int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2
              : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
    char32_t point = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : extra == 2 ? (lead & 0x0Fu) : (lead & 0x07u);
    ++at;
    for (int k = 1; k <= extra; ++k, ++at) {
        if (at >= size || (bytes[at] & 0xC0u) != 0x80u) {
            extra = -1;
            break;
        }
        point = (point << 6) | (bytes[at] & 0x3Fu);
    }
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (extra < 0 || point < kMinimum[extra])
        return kReplacement;
    return point;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Whether one of the eight bytes of the word, all below 0x80, is the byte.
bool holdsByte(std::uint64_t word, unsigned char byte) {
    const std::uint64_t zeroWhereEqual = word ^ (kEveryByte * byte);
    return ((zeroWhereEqual - kEveryByte) & ~zeroWhereEqual & kHighBits) != 0;
}

// Copies the bytes below 0x80 from `at` on, eight at a time where it can, up to the first
// byte that is not (or, when line ends turn, a CR or an LF); `at` comes to that byte.
char16_t* copyPlainRun(const unsigned char* bytes, std::size_t size, std::size_t& at, char16_t* out,
                       bool stopAtLineEnds) {
    const auto plain = [&](unsigned char b) { return b < 0x80 && !(stopAtLineEnds && (b == '\r' || b == '\n')); };
    while (at + 8 <= size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        if ((word & kHighBits) != 0 || (stopAtLineEnds && (holdsByte(word, '\r') || holdsByte(word, '\n'))))
            break;
        for (std::size_t k = 0; k < 8; ++k)
            out[k] = bytes[at + k];
        out += 8;
        at += 8;
    }
    for (; at < size && plain(bytes[at]); ++at)
        *out++ = bytes[at];
    return out;
}

} // namespace

namespace registry {

errcode Add(const host::RegisteredFunction& function) {
    for (const Refusal& r : state().refusedRegistrations)
        if (r.functionId == function.functionId)
            return r.code;
    for (host::RegisteredFunction& f : state().functions) {
        if (f.pluginId == function.pluginId && f.functionId == function.functionId) {
            f = function;   // registering again replaces: the host's calculations call the newest
            return kNoErr;
        }
    }
    state().functions.push_back(function);
    return kNoErr;
}

errcode Remove(const QuadChar& pluginId, std::int16_t functionId) {
    auto& functions = state().functions;
    const auto before = functions.size();
    std::erase_if(functions, [&](const host::RegisteredFunction& f) {
        return f.pluginId == pluginId && f.functionId == functionId;
    });
    return functions.size() == before ? kErrNotRegistered : kNoErr;
}

} // namespace registry

namespace host {

std::vector<RegisteredFunction> RegisteredFunctions() {
    return state().functions;
}

const RegisteredFunction* FindFunction(const QuadChar& pluginId, std::int16_t functionId) {
    for (const RegisteredFunction& f : state().functions)
        if (f.pluginId == pluginId && f.functionId == functionId)
            return &f;
    return nullptr;
}

void RefuseRegistration(std::int16_t functionId, errcode code) {
    state().refusedRegistrations.push_back({QuadChar(), functionId, code});
}

void RefuseEntry(const QuadChar& type, errcode code) {
    state().refusedEntries.push_back({type, 0, code});
}

errcode RefusalOfEntry(const QuadChar& type) {
    for (const Refusal& r : state().refusedEntries)
        if (r.type == type)
            return r.code;
    return kNoErr;
}

void Reset() {
    state() = HostState();
}

bool ReadSizeEntry(const std::vector<std::uint8_t>& bytes, std::int16_t& width, std::int16_t& height) {
    if (bytes.size() != 4)
        return false;
    width = static_cast<std::int16_t>(static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]));
    height = static_cast<std::int16_t>(static_cast<std::uint16_t>((bytes[2] << 8) | bytes[3]));
    return true;
}

void AppendCodePoint(std::u16string& units, char32_t point) {
    char16_t pair[2];
    units.append(pair, putCodePoint(pair, point));
}

void AppendUtf8(std::string& bytes, char32_t point) {
    if (point > 0x10FFFF || isSurrogate(point))
        point = kReplacement;
    auto put = [&](char32_t b) { bytes.push_back(static_cast<char>(b)); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | (point >> 6));
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        put(0xE0 | (point >> 12));
        put(0x80 | ((point >> 6) & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        put(0xF0 | (point >> 18));
        put(0x80 | ((point >> 12) & 0x3F));
        put(0x80 | ((point >> 6) & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

std::u16string FromUtf8(std::string_view text, LineEnds lineEnds) {
    // A UTF-16 text never has more units than its UTF-8 bytes: one buffer of the bytes' count
    // takes it whole, and is cut to what was written.
    std::u16string units(text.size(), u'\0');
    char16_t* const first = units.data();
    char16_t* out = first;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const bool turnLineEnds = lineEnds == LineEnds::kCarriageReturns;
    std::size_t i = 0;
    while (i < size) {
        out = copyPlainRun(bytes, size, i, out, turnLineEnds);
        if (i == size)
            break;
        // A plain run stops at a multi-byte sequence, or at a line end that turns.
        if (bytes[i] >= 0x80) {
            out = putCodePoint(out, decodeSequence(bytes, size, i));
        } else if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
            ++i;   // CR LF: the LF makes the one break
        } else {
            *out++ = u'\r';   // a lone CR or an LF
            ++i;
        }
    }
    units.resize(static_cast<std::size_t>(out - first));
    return units;
}

std::string ToUtf8(const std::u16string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        AppendUtf8(bytes, point);
    }
    return bytes;
}

std::intptr_t StartPlugin(ExternCallProc entry, const std::u16string& hostVersion, std::uint16_t apiVersion,
                          std::uint8_t appType) {
    CallBlock init;
    init.apiVersion = apiVersion;
    init.message = kMessageInit;
    init.param1 = appType;
    init.param2 = reinterpret_cast<std::uintptr_t>(hostVersion.c_str());
    entry(&init);
    return init.result;
}

void StopPlugin(ExternCallProc entry) {
    CallBlock shutdown;
    shutdown.message = kMessageShutdown;
    entry(&shutdown);
}

void IdlePlugin(ExternCallProc entry) {
    CallBlock idle;
    idle.message = kMessageIdle;
    entry(&idle);
}

} // namespace host
} // namespace fmx
