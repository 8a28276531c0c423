#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {

// The texts of the element model's exception messages in English: the place words of
// script input and the description of each pzErrorConstants code ("Runtime error." for
// every code without a text of its own).
class pzErrorTextsENG {
public:
    pzErrorTextsENG() = delete;
    static std::wstring getLine();
    static std::wstring getFunction();
    static std::wstring getArgument();
    static std::wstring getElement();
    static std::wstring getDescription(std::int32_t errorCode);
};

// The same texts in German.
class pzErrorTextsGER {
public:
    pzErrorTextsGER() = delete;
    static std::wstring getLine();
    static std::wstring getFunction();
    static std::wstring getArgument();
    static std::wstring getElement();
    static std::wstring getDescription(std::int32_t errorCode);
};

} // namespace Trelvin
