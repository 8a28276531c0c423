#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {

class pzString;

// A graphics-state parameter dictionary holding one key and its finished value text; the
// device uses it for stroke ("/CA") and fill ("/ca") opacity.
class pzPDFExtGState {
public:
    pzPDFExtGState() = default;
    pzPDFExtGState(const std::string& key, const std::string& value) : mKey(key), mValue(value) {}

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    bool isEmpty() const { return mKey.empty(); }

    void getData(std::string& out, bool withType) const;

    bool operator==(const pzPDFExtGState& other) const {
        return mKey == other.mKey && mValue == other.mValue;
    }
    bool operator!=(const pzPDFExtGState& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = -1;
    std::string mKey;
    std::string mValue;
};

} // namespace Trelvin
