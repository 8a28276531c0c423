#pragma once

#include <cstdint>

namespace Trelvin {

struct pzStyleConstants {
    // The key of the default entry: item index 0 of every item table, series index 0 of
    // every series table. Chart series and items count from 1.
    static constexpr std::int32_t kDefaultIndex = 0;
};

} // namespace Trelvin
