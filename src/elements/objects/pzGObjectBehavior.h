#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Trelvin {

class pzBehaviorABC;
class pzString;

// The behavior elements of one variant of a graphic object, by id. Copies share the
// elements: each stays alive while any record still holds it and is destroyed once, by the
// last holder.
class pzGObjectBehavior {
public:
    static constexpr std::int32_t kBehaviorID1 = 1;
    static constexpr std::int32_t kBehaviorID2 = 2;

    pzGObjectBehavior();
    pzGObjectBehavior(const pzGObjectBehavior& other);
    pzGObjectBehavior& operator=(const pzGObjectBehavior& other);
    ~pzGObjectBehavior();

    // Takes the element over under the id, releasing what the id held before.
    void setElement(std::int32_t id, std::unique_ptr<pzBehaviorABC> element);
    // The element under the id, or null.
    pzBehaviorABC* getElement(std::int32_t id) const;
    std::size_t getNumOfElements() const { return mElements.size(); }
    // Releases this record's hold on every element and empties the map.
    void deleteBehaviors();

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::map<std::int32_t, std::shared_ptr<pzBehaviorABC>> mElements;
};

} // namespace Trelvin
