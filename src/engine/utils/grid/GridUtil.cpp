/*
 * Turns grid coordinates into positions and sizes for display objects. The constructor only
 * records the area and its paddings; setNumColumn and setNumRow derive the cell sizes from them,
 * and the two gridline snaps read those sizes, so the counts have to be set first. Centring in the
 * padded area needs no counts. Placed objects are not remembered, so a later change of count
 * leaves them where they are.
 */
#include "engine/utils/grid/GridUtil.h"

#include "platform/base/Console.h"
#include "platform/display/DisplayObject.h"

namespace engine {

using platform::DisplayObject;

namespace {

/// An object without a size cannot be set against a far edge as its owner meant.
double checked(double size, const std::string& dimension) {
    // Only a size of exactly 0 is reported, and it is still returned: the object's near edge then
    // lands on the far line.
    if (size == 0)
        platform::trace("[Brick] Update the " + dimension + " before using GridUtil.");
    return size;
}

/// Columns and rows are the same thing along their own axis: a padding before the first, and cells of one size.
struct Cells {
    double padding = 0;
    double size = 0;

    double line(double index) const { return padding + index * size; }
    // Half of the span's spare room goes before the object: with padding 10 and size 50, index 1,
    // span 2 and an object of 60 give 60 + (100 - 60) / 2 = 80. A larger object sticks out equally
    // on both sides.
    double centeredIn(double index, double span, double objectSize) const {
        return line(index) + (span * size - objectSize) / 2;
    }
};

// A count of 0 gives size 0 instead of an infinite one. A padded length of 300 in 6 cells gives
// 50.
double cellSize(double padded, unsigned count) {
    return count == 0 ? 0 : padded / count;
}

} // namespace

GridUtil::GridUtil(double width, double height, double paddingLeft, double paddingRight, double paddingTop,
                   double paddingBottom)
    : _width(width), _height(height), _paddingLeft(paddingLeft), _paddingRight(paddingRight), _paddingTop(paddingTop),
      _paddingBottom(paddingBottom) {}

void GridUtil::setNumColumn(unsigned count) {
    _numColumn = count;
    _columnWidth = cellSize(_width - _paddingLeft - _paddingRight, count);
}

void GridUtil::setNumRow(unsigned count) {
    _numRow = count;
    _rowHeight = cellSize(_height - _paddingTop - _paddingBottom, count);
}

void GridUtil::snapToCenter(DisplayObject& object) const {
    snapToHorizontalCenter(object);
    snapToVericalCenter(object);
}

void GridUtil::snapToHorizontalCenter(DisplayObject& object) const {
    object.setX(_paddingLeft + (_width - _paddingLeft - _paddingRight - object.width()) / 2);
}

void GridUtil::snapToVericalCenter(DisplayObject& object) const {
    object.setY(_paddingTop + (_height - _paddingTop - _paddingBottom - object.height()) / 2);
}

void GridUtil::snapToGridlineBorder(DisplayObject& object, double column, double row, bool snapToLeft, bool snapToTop,
                                    bool snapToRight, double spanColumn, bool snapToBottom, double spanRow) const {
    const Cells columns{_paddingLeft, _columnWidth};
    // Stretching comes first. The near edge then suffices to place the object, since its new width
    // already reaches the far line.
    if (snapToLeft && snapToRight)
        object.setWidth(spanColumn * _columnWidth);
    if (snapToLeft)
        object.setX(columns.line(column));
    else if (snapToRight)
        object.setX(columns.line(column + spanColumn) - checked(object.width(), "width"));

    const Cells rows{_paddingTop, _rowHeight};
    if (snapToTop && snapToBottom)
        object.setHeight(spanRow * _rowHeight);
    if (snapToTop)
        object.setY(rows.line(row));
    else if (snapToBottom)
        object.setY(rows.line(row + spanRow) - checked(object.height(), "height"));
}

void GridUtil::snapToGridlineCenter(DisplayObject& object, double column, double row, double spanColumn,
                                    double spanRow) const {
    // The object keeps its size; only its position changes.
    object.setX(Cells{_paddingLeft, _columnWidth}.centeredIn(column, spanColumn, object.width()));
    object.setY(Cells{_paddingTop, _rowHeight}.centeredIn(row, spanRow, object.height()));
}

} // namespace engine
