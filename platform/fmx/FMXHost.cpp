#include "fmx/FMXHost.h"

#include "fmx/FMXRegistry.h"

#include <algorithm>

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
    if (point > 0x10FFFF || isSurrogate(point))
        point = kReplacement;
    if (point < 0x10000) {
        units.push_back(static_cast<char16_t>(point));
        return;
    }
    point -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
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

std::u16string FromUtf8(const std::string& text) {
    std::u16string units;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2
                  : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
        char32_t point = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : extra == 2 ? (lead & 0x0Fu) : (lead & 0x07u);
        int taken = 1;
        for (int k = 1; extra > 0 && k <= extra; ++k, ++taken) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u) {
                extra = -1;   // the sequence breaks off: the bytes read so far are one fault
                break;
            }
            point = (point << 6) | (static_cast<unsigned char>(text[at]) & 0x3Fu);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (extra < 0 || point < minimum[extra])
            point = kReplacement;   // malformed, overlong
        AppendCodePoint(units, point);
        i += static_cast<std::size_t>(taken);
    }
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

} // namespace host
} // namespace fmx
