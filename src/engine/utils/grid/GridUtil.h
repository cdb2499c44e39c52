#pragma once

namespace platform {
class DisplayObject;
}

namespace engine {

/// Places display objects on a grid of equal columns and rows inside a padded area.
class GridUtil {
public:
    GridUtil(double width, double height, double paddingLeft = 0, double paddingRight = 0, double paddingTop = 0,
             double paddingBottom = 0);

    unsigned numColumn() const { return _numColumn; }
    unsigned numRow() const { return _numRow; }
    /// Cuts the padded width into so many columns.
    void setNumColumn(unsigned count);
    /// Cuts the padded height into so many rows.
    void setNumRow(unsigned count);

    void snapToCenter(platform::DisplayObject& object) const;
    void snapToHorizontalCenter(platform::DisplayObject& object) const;
    void snapToVericalCenter(platform::DisplayObject& object) const;

    /// Sets the object against the chosen edges of a block of cells. Two opposite edges stretch it over the block;
    /// neither leaves that axis alone.
    void snapToGridlineBorder(platform::DisplayObject& object, double column, double row, bool snapToLeft = true,
                              bool snapToTop = true, bool snapToRight = false, double spanColumn = 1,
                              bool snapToBottom = false, double spanRow = 1) const;
    void snapToGridlineCenter(platform::DisplayObject& object, double column, double row, double spanColumn = 1,
                              double spanRow = 1) const;

private:
    double _width = 0;
    double _height = 0;
    double _paddingLeft = 0;
    double _paddingRight = 0;
    double _paddingTop = 0;
    double _paddingBottom = 0;
    unsigned _numColumn = 0;
    unsigned _numRow = 0;
    /// 0 until the count is set.
    double _columnWidth = 0;
    double _rowHeight = 0;
};

} // namespace engine
