/*
 * Builds the rows and keeps `_selectedIndex` and the rows' selected states in step. Taps and
 * outside calls both select through setSelectedIndex(). Row styling is stored, applied by dress()
 * to each new row, and applied again to all rows when it changes.
 */
#include "platform/ui/scroll/List.h"

#include "platform/base/Error.h"

namespace platform {

void List::setItems(const std::vector<ListItem>& items) {
    clear();
    for (const ListItem& item : items)
        addRow(item);
}

void List::clear() {
    // Comes first, while the rows still exist: CHANGE listeners then never find an index whose row
    // is gone.
    setSelectedIndex(NONE);
    content().removeChildren();
    _rows.clear();
    scrollTo(0);
}

void List::addRow(const ListItem& item) {
    const auto row = std::make_shared<ListRow>(item);
    // The size before the row is added is the row's own index. It stays right because rows are
    // only appended or cleared all together.
    row->onTriggered([this, index = static_cast<int>(_rows.size())] {
        if (_isSelectable)
            setSelectedIndex(index);
        // Sent for every tap, also on the selected row or when rows cannot be selected.
        dispatchEventWith(Event::TRIGGERED);
    });
    dress(*row);
    _rows.push_back(content().addChild(row));
}

void List::setTypicalItem(const ListItem& item) {
    if (_typicalRow)
        removeChild(*_typicalRow);
    _typicalRow = std::make_shared<ListRow>(item);
    dress(*_typicalRow);
    // A hidden child of the list itself, not of the content, so it serves measure() without taking
    // a place among the rows.
    addChild(_typicalRow)->setVisible(false);
}

Size List::measure() const {
    const Size size = Scroller::measure();
    return {std::max(size.width, _typicalRow ? _typicalRow->preferredSize().width : 0), size.height};
}

void List::setRowStyleName(std::string_view name) {
    _rowStyleName = name;
    dressAll();
}

void List::setRowStyleOverride(std::function<void(ListRow&)> restyle) {
    _rowStyleOverride = std::move(restyle);
    dressAll();
}

void List::dress(ListRow& row) const {
    row.setStyleName(_rowStyleName);
    if (_rowStyleOverride)
        row.setStyleOverride([&row, restyle = _rowStyleOverride] { restyle(row); });
}

void List::dressAll() const {
    for (const auto& row : _rows)
        dress(*row);
    if (_typicalRow)
        dress(*_typicalRow);
}

void List::setSelectedIndex(int index) {
    // NONE is -1, so with 3 rows the range is -1 to 2.
    if (index < NONE || index >= std::ssize(_rows))
        throw Error(std::to_string(index), "The list has no such row.");
    // Stores the index and compares the old one in a single step; selecting the same row again
    // dispatches nothing.
    if (std::exchange(_selectedIndex, index) == index)
        return;
    for (int row = 0; row < std::ssize(_rows); ++row)
        _rows[row]->setSelected(row == index);
    dispatchEventWith(Event::CHANGE);
}

void List::scrollToSelection() {
    if (_selectedIndex == NONE)
        return;
    // The list and then its content are validated, so that the window length and the row's bounds
    // used below are up to date.
    validate();
    content().validate();
    // Brings the row to the middle: a centre at 500 in a window of 200 scrolls to 400.
    scrollTo(_rows[_selectedIndex]->bounds().center().y - windowLength() / 2);
}

} // namespace platform
