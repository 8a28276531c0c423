#pragma once

#include "base/pzVectorRoom.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Names a look that a batch of many paths or symbols shares: the style parts the look was
// made from and how they were applied. Equal keys make equal looks, so a builder makes a
// look once per key instead of once per shape. The parts are compared by address: a key is
// only good while the styles it names live, which is while a chart fills its layers.
struct pzLookKey {
    std::array<std::uintptr_t, 3> parts{};
    std::int32_t form = 0;

    pzLookKey(const void* a, const void* b, const void* c, std::int32_t how)
        : parts{reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b),
                reinterpret_cast<std::uintptr_t>(c)},
          form(how) {}
    auto operator<=>(const pzLookKey&) const = default;
};

// The looks of a batch, owned, by index; a look added under a key is found again by it. A
// copy copies the looks but not the keys, which name styles only the builder knows.
template <class Look>
class pzSharedLooks {
public:
    pzSharedLooks() = default;
    pzSharedLooks(const pzSharedLooks& other) {   // throws when memory runs out
        mLooks.reserve(other.mLooks.size());
        for (const auto& look : other.mLooks)
            mLooks.push_back(std::make_unique<Look>(*look));
    }
    pzSharedLooks& operator=(const pzSharedLooks&) = delete;

    // The look kept under key, -1 when there is none yet.
    std::int32_t find(const pzLookKey& key) const {
        const auto found = mKeys.find(key);
        return found == mKeys.end() ? -1 : found->second;
    }
    // Keeps a look, under key when one is given; answers its index. Throws when memory runs
    // out, the look then not kept.
    std::int32_t add(std::unique_ptr<Look> look, const pzLookKey* key) {
        const auto index = static_cast<std::int32_t>(mLooks.size());
        pzReserveOneMore(mLooks);
        if (key != nullptr)
            mKeys.emplace(*key, index);
        mLooks.push_back(std::move(look));
        return index;
    }
    std::int32_t size() const { return static_cast<std::int32_t>(mLooks.size()); }
    // Look n; none outside.
    Look* get(std::int32_t n) const {
        return n >= 0 && n < size() ? mLooks[static_cast<std::size_t>(n)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<Look>> mLooks;
    std::map<pzLookKey, std::int32_t> mKeys;
};
