/*
 * Fills the list with each group's header, rows and footer in turn. Captions enter the content but
 * not the rows, so indexes skip them: after a group of 2 items, the next group's first row is 2.
 */
#include "platform/ui/scroll/GroupedList.h"

namespace platform {

void GroupedList::setGroups(const std::vector<ListGroup>& groups) {
    clear();
    for (const ListGroup& group : groups) {
        addCaption(group.header);
        for (const ListItem& item : group.children)
            addRow(item);
        addCaption(group.footer);
    }
}

void GroupedList::addCaption(std::string_view text) {
    if (text.empty())
        return;
    const auto caption = std::make_shared<Label>(text);
    caption->setStyleName(styleName() == INSET_STYLE ? INSET_HEADER_STYLE : HEADER_STYLE);
    content().addChild(caption);
}

} // namespace platform
