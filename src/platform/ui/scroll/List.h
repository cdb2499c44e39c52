#pragma once

#include "platform/ui/scroll/ListRow.h"
#include "platform/ui/scroll/Scroller.h"

namespace platform {

/// A scrolling column of rows, of which one may be selected. It dispatches `Event::TRIGGERED` when a row is tapped, and
/// before that `Event::CHANGE` if the selection has changed.
class List : public Scroller {
public:
    static constexpr std::string_view PICKER_STYLE = "picker-list-list";
    static constexpr int NONE = -1;

    List() : Scroller(Direction::Vertical) {}

    /// Drops the selection, and shows the list from its top.
    void setItems(const std::vector<ListItem>& items);
    const std::vector<std::shared_ptr<ListRow>>& rows() const { return _rows; }
    /// The list is at least wide enough for a row like this.
    void setTypicalItem(const ListItem& item);

    /// These two hold for the rows that there are and for those to come. The override runs after the theme's styling.
    void setRowStyleName(std::string_view name);
    void setRowStyleOverride(std::function<void(ListRow&)> restyle);

    void setSelectable(bool isSelectable) { _isSelectable = isSelectable; }
    int selectedIndex() const { return _selectedIndex; }
    /// Throws for an index that is neither a row's nor NONE.
    void setSelectedIndex(int index);
    void scrollToSelection();

protected:
    void clear();
    void addRow(const ListItem& item);
    Size measure() const override;

private:
    void dress(ListRow& row) const;
    void dressAll() const;

    std::vector<std::shared_ptr<ListRow>> _rows;
    std::shared_ptr<ListRow> _typicalRow;
    std::string _rowStyleName;
    std::function<void(ListRow&)> _rowStyleOverride;
    bool _isSelectable = true;
    int _selectedIndex = NONE;
};

} // namespace platform
