#pragma once

#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

namespace Trelvin {

// The detail text of a geometry exception: the given numbers in decimal, separated by
// single spaces ("3 5" for a size and an index).
template <class... Numbers>
pzString pzDetailText(const Numbers&... numbers)
{
    pzStreamStringOut out;
    const char* separator = "";
    ((out << separator << numbers, separator = " "), ...);
    return out.getString();
}

} // namespace Trelvin
