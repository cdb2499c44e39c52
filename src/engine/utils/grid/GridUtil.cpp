#include "engine/utils/grid/GridUtil.h"

#include "platform/base/Console.h"
#include "platform/display/DisplayObject.h"

namespace engine {

using platform::DisplayObject;

namespace {

/// An object without a size cannot be set against a far edge as its owner meant.
double checked(double size, const std::string& dimension) {
    if (size == 0)
        platform::trace("[Brick] Update the " + dimension + " before using GridUtil.");
    return size;
}

} // namespace

GridUtil::GridUtil(double width, double height, double paddingLeft, double paddingRight, double paddingTop,
                   double paddingBottom)
    : _columns{paddingLeft, width - paddingLeft - paddingRight}, _rows{paddingTop,
                                                                       height - paddingTop - paddingBottom} {}

void GridUtil::snapToCenter(DisplayObject& object) const {
    snapToHorizontalCenter(object);
    snapToVericalCenter(object);
}

void GridUtil::snapToHorizontalCenter(DisplayObject& object) const {
    object.setX(_columns.centered(object.width()));
}

void GridUtil::snapToVericalCenter(DisplayObject& object) const {
    object.setY(_rows.centered(object.height()));
}

void GridUtil::snapToGridlineBorder(DisplayObject& object, double column, double row, bool snapToLeft, bool snapToTop,
                                    bool snapToRight, double spanColumn, bool snapToBottom, double spanRow) const {
    if (snapToLeft && snapToRight)
        object.setWidth(_columns.cells(spanColumn));
    if (snapToLeft)
        object.setX(_columns.line(column));
    else if (snapToRight)
        object.setX(_columns.line(column + spanColumn) - checked(object.width(), "width"));

    if (snapToTop && snapToBottom)
        object.setHeight(_rows.cells(spanRow));
    if (snapToTop)
        object.setY(_rows.line(row));
    else if (snapToBottom)
        object.setY(_rows.line(row + spanRow) - checked(object.height(), "height"));
}

void GridUtil::snapToGridlineCenter(DisplayObject& object, double column, double row, double spanColumn,
                                    double spanRow) const {
    object.setX(_columns.centeredIn(column, spanColumn, object.width()));
    object.setY(_rows.centeredIn(row, spanRow, object.height()));
}

} // namespace engine
