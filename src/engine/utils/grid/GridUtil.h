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

    unsigned numColumn() const { return _columns.count; }
    unsigned numRow() const { return _rows.count; }
    void setNumColumn(unsigned count) { _columns.count = count; }
    void setNumRow(unsigned count) { _rows.count = count; }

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
    struct Axis {
        double start = 0;
        double length = 0;
        unsigned count = 0;

        /// The length of so many cells; 0 until the count is set.
        double cells(double span) const { return count == 0 ? 0 : span * (length / count); }
        double line(double index) const { return start + cells(index); }
        double centered(double size) const { return start + (length - size) / 2; }
        double centeredIn(double index, double span, double size) const {
            return line(index) + (cells(span) - size) / 2;
        }
    };

    Axis _columns;
    Axis _rows;
};

} // namespace engine
