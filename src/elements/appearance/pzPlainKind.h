#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzElementWriter.h"

#include <cstdint>

namespace Trelvin {

// The animation and behavior trees describe markers, lines and fills that carry no
// parameters: a kind is told apart only by its index, its name and its description. These
// templates give those kinds their base, their empty record and their constructors; each
// class supplies its names through a Traits struct.

namespace pzPlainKindIndex {
// Some kinds report a refused index as the exception's OS error code with an empty text.
[[noreturn]] void throwAsOSCode(std::int32_t index, const char* operation, const char* file, std::uint32_t line);
} // namespace pzPlainKindIndex

// Base of the parameterless kinds of one family: no data, so two base parts always compare
// equal; the holder tells the kinds apart by getClassID. Self names its block (Self::kFile).
template <class Self>
class pzPlainKindsBase {
public:
    virtual ~pzPlainKindsBase() = default;

    virtual std::int32_t getClassID() const = 0;
    virtual pzString getName() const = 0;
    virtual pzString getDescription() const = 0;

    bool operator==(const pzPlainKindsBase&) const { return true; }
    bool operator!=(const pzPlainKindsBase&) const { return false; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Self::kFile, [](pzElementWriter&) {});
    }

protected:
    pzPlainKindsBase() = default;
    pzPlainKindsBase(const pzPlainKindsBase&) = default;
    pzPlainKindsBase& operator=(const pzPlainKindsBase&) { return *this; }
};

// The record of a kind without parameters: any two are equal; its block is empty.
template <class Traits>
class pzPlainKindData {
public:
    bool operator==(const pzPlainKindData&) const { return true; }
    bool operator!=(const pzPlainKindData&) const { return false; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kDataFile,
                                  [](pzElementWriter&) {});
    }
};

// A parameterless kind: a catalogue of Traits::kLayout.count entries that differ only by
// index, or a user-defined one built from its records. Traits::kIndexAsOSCode makes the
// index constructor report a refused index as the OS error code.
template <class Traits, class Base, class Info, class Data, std::int32_t ClassID>
class pzPlainKind : public pzElementKind<Traits, Base, Info, Data> {
    using Kind = pzElementKind<Traits, Base, Info, Data>;

public:
    explicit pzPlainKind(std::int32_t index) : Kind(screened(index)) {}
    pzPlainKind(const Data& data, const pzString& name, const pzString& description) : Kind(data, name, description)
    {
    }
    pzPlainKind(const Data& data, const Info& info) : Kind(data, info) {}

    std::int32_t getClassID() const override { return ClassID; }
    pzString getName() const override { return Kind::getName(); }
    pzString getDescription() const override { return Kind::getDescription(); }

private:
    static std::int32_t screened(std::int32_t index)
    {
        if constexpr (Traits::kIndexAsOSCode)
            if (!pzElementIndex::isPredefined(index, Traits::kLayout.count))
                pzPlainKindIndex::throwAsOSCode(index, Traits::kLayout.kindName, Traits::kLayout.kindFile, __LINE__);
        return index;
    }
};

} // namespace Trelvin
