/*
 * Keeps string pairs in a vector searched from the front, so a lookup takes time linear in the
 * number of entries. Keys match by their UTF-16 units, not by address: two separate strings with
 * equal text are one key. The capacity and callbacks passed at creation are ignored.
 */
#include "macos/CFDictionary.h"

const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks{0};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks{0};

namespace {

const CFStringObject* asString(const void* object) {
    // The pointer must be null or address a CFObject, because the static cast checks nothing; the
    // dynamic cast then gives null for other object kinds.
    return dynamic_cast<const CFStringObject*>(static_cast<const CFObject*>(object));
}

}  // namespace

CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef, CFIndex, const CFDictionaryKeyCallBacks*,
                                                 const CFDictionaryValueCallBacks*) {
    return new CFDictionaryObject;
}

void CFDictionarySetValue(CFMutableDictionaryRef dictionary, const void* key, const void* value) {
    const CFStringObject* keyText = asString(key);
    const CFStringObject* valueText = asString(value);
    if (dictionary == nullptr || keyText == nullptr || valueText == nullptr)
        return;
    for (auto& entry : dictionary->entries) {
        if (entry.first == keyText->units) {
            // Replaced in place, so a value pointer handed out earlier now shows the new text.
            entry.second.units = valueText->units;
            return;
        }
    }
    CFStringObject copy;
    copy.units = valueText->units;
    // Growth may move the entries, so value pointers fetched before a new key is added must not be
    // kept.
    dictionary->entries.emplace_back(keyText->units, copy);
}

const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key) {
    const CFStringObject* keyText = asString(key);
    if (dictionary == nullptr || keyText == nullptr)
        return nullptr;
    for (const auto& entry : dictionary->entries) {
        if (entry.first == keyText->units)
            return &entry.second;
    }
    return nullptr;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary) {
    return dictionary == nullptr ? 0 : static_cast<CFIndex>(dictionary->entries.size());
}
