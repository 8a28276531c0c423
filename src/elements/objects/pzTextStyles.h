#pragma once

#include "elements/objects/pzTextStyleRun.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Trelvin {

class pzString;
class pzTextStyleItem;

// The style runs of a text, keyed by their start offsets. Runs are not added yet: the
// setters keep the styles as they are.
class pzTextStyles {
public:
    pzTextStyles();
    explicit pzTextStyles(const pzTextStyleItem& item);

    void setStyle(const pzTextStyleItem& item);
    void addStyle(const pzTextStyleItem& item);

    const std::vector<std::uint32_t>& getOffsets() const { return mOffsets; }
    const std::map<std::uint32_t, pzTextStyleRun>& getRuns() const { return mRuns; }

    bool operator==(const pzTextStyles& other) const;
    bool operator!=(const pzTextStyles& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<std::uint32_t> mOffsets;
    std::map<std::uint32_t, pzTextStyleRun> mRuns;
};

} // namespace Trelvin
