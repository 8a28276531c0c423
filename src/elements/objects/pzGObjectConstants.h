#pragma once

#include <cstdint>

namespace Trelvin {

// Object types (the class ids of the derived objects), the id of an object not yet given
// one, and the variant that stands in for any variant an object lacks.
class pzGObjectConstants {
public:
    static constexpr std::int32_t kTypeUndefined = 0;
    static constexpr std::int32_t kTypeGroup = 1;
    static constexpr std::int32_t kTypeView2D = 2;
    static constexpr std::int32_t kTypePath2D = 3;
    static constexpr std::int32_t kTypeText = 4;
    static constexpr std::int32_t kTypeChart = 5;
    static constexpr std::int32_t kInvalidObjectID = -1;
    static constexpr std::int32_t kVariantDefault = 0;
};

} // namespace Trelvin
