/*
 * Turns geometry values into the text items of a debug serialization. A single value becomes one
 * item that holds its toString text together with the constant for its type. A vector of points,
 * sizes, lines or rectangles first goes through columnLines, which reads the numbers by getter and
 * builds one text line per element; addVectorLines then receives the finished lines. Paths skip
 * the column step and supply their own text. Nothing is kept between calls: the output goes to the
 * stream the caller passes in.
 */
#include "geometry/pzSerializeGeometry.h"

#include "geometry/pzLine2D.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "geometry/pzSize2D.h"
#include "settings/pzSettingsFormatNumber.h"
#include "values/pzFormatNumberNEW.h"

#include <functional>

namespace Trelvin {

namespace {
// Element lines of a vector whose elements are rows of numbers: each column gets its own
// formatter, measured over the whole column, so that every line of the vector lines up.
template <class Element>
std::vector<pzString> columnLines(const std::vector<Element>& elements,
                                  const std::vector<std::function<double(const Element&)>>& columns)
{
    std::vector<pzString> lines(elements.size());
    const pzSettingsFormatNumber settings;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::vector<double> values;
        for (const Element& element : elements)
            values.push_back(columns[c](element));
        // A new formatter per column keeps the width found for one column from reaching the next.
        // The whole column is measured before any of it is written, since a width taken from the
        // first rows alone could be too narrow for a later one.
        pzFormatNumberNEW formatter(settings);
        formatter.findMaxFieldWidth(values);
        for (std::size_t row = 0; row < elements.size(); ++row) {
            if (c > 0)
                lines[row] += pzString(L"   ");
            lines[row] += formatter.toFixedWidthString(values[row]);
        }
    }
    return lines;
}
} // namespace

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const pzPoint2D& value) const
{
    addItem(stream, type, name, value.toString(), false, kTypePoint2D);
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const pzSize2D& value) const
{
    addItem(stream, type, name, value.toString(), false, kTypeSize2D);
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const pzLine2D& value) const
{
    addItem(stream, type, name, value.toString(), false, kTypeLine2D);
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const pzRect2D& value) const
{
    addItem(stream, type, name, value.toString(), false, kTypeRect2D);
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const pzPath2D& value) const
{
    addItem(stream, type, name, value.toString(), false, kTypePath2D);
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const std::vector<pzPoint2D>& values) const
{
    // The order of the getters is the order of the columns in each line.
    addVectorLines(stream, type, name,
                   columnLines<pzPoint2D>(values, {&pzPoint2D::getX, &pzPoint2D::getY}));
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const std::vector<pzSize2D>& values) const
{
    addVectorLines(stream, type, name,
                   columnLines<pzSize2D>(values, {&pzSize2D::getWidth, &pzSize2D::getHeight}));
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const std::vector<pzLine2D>& values) const
{
    addVectorLines(stream, type, name,
                   columnLines<pzLine2D>(values, {&pzLine2D::getX0, &pzLine2D::getY0, &pzLine2D::getX1,
                                                  &pzLine2D::getY1}));
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const std::vector<pzRect2D>& values) const
{
    addVectorLines(stream, type, name,
                   columnLines<pzRect2D>(values, {&pzRect2D::getLeft, &pzRect2D::getTop, &pzRect2D::getWidth,
                                                  &pzRect2D::getHeight}));
}

void pzSerializeGeometry::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                      const std::vector<pzPath2D>& values) const
{
    // Each path is written by its own toString, so numbers are not lined up from one path to the
    // next.
    std::vector<pzString> lines;
    for (const pzPath2D& path : values)
        lines.push_back(path.toString());
    addVectorLines(stream, type, name, lines);
}

} // namespace Trelvin
