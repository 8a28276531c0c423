/*
 * Simulates the clipboard, module resources and the system beep inside the process. Clipboard data
 * sits in one map from format to handle: SetClipboardData takes ownership, GetClipboardData lends
 * the handle out, and replacing or emptying frees it by the rule for its format. Reading, setting
 * and emptying need OpenClipboard first, while asking whether a format is available does not.
 * Strings and bitmaps come from callbacks stored per module, so RegisterModuleResources has to run
 * before a load can find anything.
 */
#include "windows/user/WinUser.h"

#include "windows/gdi/WinGdi.h"
#include "windows/user/WinBase.h"

#include <map>

namespace {

struct Clipboard {
    bool open = false;
    // The two refusal switches stay as set through ResetClipboard; a caller that turns one on has
    // to turn it off again.
    bool refusesOpen = false;
    bool refusesData = false;
    std::map<unsigned, HANDLE> flavours;
};
// Kept for the process's life, as the system keeps the clipboard: what a request put there is
// still owned by it when the process ends, never freed half-way by static destruction.
Clipboard& clipboard() {
    static Clipboard* state = new Clipboard;
    return *state;
}

// The format alone tells what kind of handle this is, so it has to be the one the data was stored
// under.
void release(unsigned format, HANDLE data) {
    switch (format) {
    case CF_BITMAP: DeleteObject(static_cast<HBITMAP>(data)); return;
    case CF_ENHMETAFILE: DeleteEnhMetaFile(static_cast<HENHMETAFILE>(data)); return;
    case CF_METAFILEPICT: {
        // The picture block owns its metafile, as the system's clipboard does.
        if (auto* picture = static_cast<METAFILEPICT*>(GlobalLock(data))) {
            // The metafile goes first, because its handle can only be read while the block that
            // holds it still exists.
            DeleteMetaFile(picture->hMF);
            GlobalUnlock(data);
        }
        GlobalFree(data);
        return;
    }
    default: GlobalFree(data); return;
    }
}

// Leaves the open flag alone; ResetClipboard closes the clipboard itself.
void releaseAll() {
    for (const auto& [format, data] : clipboard().flavours)
        release(format, data);
    clipboard().flavours.clear();
}

std::map<HINSTANCE, user::host::ModuleResources>& modules() {
    static std::map<HINSTANCE, user::host::ModuleResources> table;
    return table;
}

int beeps = 0;

} // namespace

int OpenClipboard(HWND) {
    if (clipboard().open || clipboard().refusesOpen)
        return 0;
    clipboard().open = true;
    return 1;
}

int CloseClipboard() {
    if (!clipboard().open)
        return 0;
    clipboard().open = false;
    return 1;
}

int EmptyClipboard() {
    if (!clipboard().open)
        return 0;
    releaseAll();
    return 1;
}

int IsClipboardFormatAvailable(unsigned format) { return clipboard().flavours.count(format) == 1 ? 1 : 0; }

HANDLE GetClipboardData(unsigned format) {
    if (!clipboard().open)
        return nullptr;
    const auto found = clipboard().flavours.find(format);
    return found == clipboard().flavours.end() ? nullptr : found->second;
}

HANDLE SetClipboardData(unsigned format, HANDLE data) {
    // On refusal nothing is stored, so the caller still owns the data and has to free it.
    if (!clipboard().open || clipboard().refusesData || !data)
        return nullptr;
    // A format not held yet gets a null slot here, which the next test skips. Setting the handle
    // that is already stored must not free it, or the map would keep a dead handle.
    auto& slot = clipboard().flavours[format];
    if (slot && slot != data)
        release(format, slot);
    slot = data;
    return data;
}

int LoadStringW(HINSTANCE module, unsigned id, std::uint16_t* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    const auto found = modules().find(module);
    std::u16string text;
    // An unknown module, a module without a string callback and an unknown number all end as an
    // empty text and 0.
    if (found == modules().end() || !found->second.string || !found->second.string(id, text)) {
        buffer[0] = 0;
        return 0;
    }
    // One unit is reserved for the zero: with size 5 and a text of 8 units, 4 are copied,
    // buffer[4] becomes 0 and the answer is 4.
    const auto count = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1)));
    for (int i = 0; i < count; ++i)
        buffer[i] = text[static_cast<std::size_t>(i)];
    buffer[count] = 0;
    return count;
}

HBITMAP LoadBitmapW(HINSTANCE module, unsigned id) {
    const auto found = modules().find(module);
    if (found == modules().end() || !found->second.bitmap)
        return nullptr;
    return found->second.bitmap(id);
}

int MessageBeep(unsigned) {
    ++beeps;
    return 1;
}

namespace user::host {

void RegisterModuleResources(HINSTANCE module, ModuleResources resources) { modules()[module] = std::move(resources); }
ModuleResources RegisteredModuleResources(HINSTANCE module) {
    // Looks up with find, since indexing the map would register an empty entry for the module.
    const auto found = modules().find(module);
    return found == modules().end() ? ModuleResources{} : found->second;
}
void SetClipboardRefusesOpen(bool refuses) { clipboard().refusesOpen = refuses; }
void SetClipboardRefusesData(bool refuses) { clipboard().refusesData = refuses; }
bool IsClipboardOpen() { return clipboard().open; }
void ResetClipboard() {
    // Works on a closed clipboard too, unlike EmptyClipboard.
    releaseAll();
    clipboard().open = false;
}
int BeepCount() { return beeps; }

} // namespace user::host
