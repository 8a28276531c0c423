#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// The task ids getClassID answers.
class pzTaskConstants {
public:
    static constexpr std::int32_t kTaskGObjectDraw = 1;
    static constexpr std::int32_t kTaskGObjectSearch = 2;
    static constexpr std::int32_t kTaskGObjectAdd = 3;
    static constexpr std::int32_t kTaskGObjectDelete = 4;
    static constexpr std::int32_t kTaskGObjectGroup = 5;
    static constexpr std::int32_t kTaskGObjectReorder = 6;
    static constexpr std::int32_t kTaskGObjectAttribute = 7;
};

// Base of the commands a caller fills, hands to the drawing root or a view, and reads back.
class pzTaskABC {
public:
    pzTaskABC() = default;
    pzTaskABC(const pzTaskABC&) = default;
    pzTaskABC& operator=(const pzTaskABC&) = default;
    virtual ~pzTaskABC();

    virtual std::int32_t getClassID() const = 0;

    // The base's own block (a heading and a closing); every task nests it last.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

// The three tasks that carry nothing yet: views accept them and do nothing.
class pzTaskGObjectGroup : public pzTaskABC {
public:
    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectGroup; }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

class pzTaskGObjectReorder : public pzTaskABC {
public:
    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectReorder; }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

class pzTaskGObjectAttribute : public pzTaskABC {
public:
    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectAttribute; }
    void testInvariant() const {}
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
