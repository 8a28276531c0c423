#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Trelvin {

class pzAnimationABC;
class pzString;

// The animation elements of one variant of a graphic object, by id. Copies share the
// elements: each stays alive while any record still holds it and is destroyed once, by the
// last holder.
class pzGObjectAnimation {
public:
    static constexpr std::int32_t kAnimationID1 = 1;
    static constexpr std::int32_t kAnimationID2 = 2;

    pzGObjectAnimation();
    pzGObjectAnimation(const pzGObjectAnimation& other);
    pzGObjectAnimation& operator=(const pzGObjectAnimation& other);
    ~pzGObjectAnimation();

    // Takes the element over under the id, releasing what the id held before.
    void setElement(std::int32_t id, std::unique_ptr<pzAnimationABC> element);
    // The element under the id, or null.
    pzAnimationABC* getElement(std::int32_t id) const;
    std::size_t getNumOfElements() const { return mElements.size(); }
    // Releases this record's hold on every element and empties the map.
    void deleteAnimations();

    // Identity: equal when both hold the same elements under the same ids.
    bool operator==(const pzGObjectAnimation& other) const;
    bool operator!=(const pzGObjectAnimation& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::map<std::int32_t, std::shared_ptr<pzAnimationABC>> mElements;
};

} // namespace Trelvin
