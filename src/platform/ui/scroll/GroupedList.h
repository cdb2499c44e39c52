#pragma once

#include "platform/ui/scroll/List.h"

namespace platform {

struct ListGroup {
    /// An empty header or footer is left out.
    std::string header;
    std::vector<ListItem> children;
    std::string footer;
};

/// A list whose rows stand in groups, each between a header and a footer. Rows are counted across all groups.
class GroupedList final : public List {
public:
    /// Give it before the groups.
    static constexpr std::string_view INSET_STYLE = "inset-grouped-list";
    // Of the labels that are the headers and footers.
    static constexpr std::string_view HEADER_STYLE = "group-header";
    static constexpr std::string_view INSET_HEADER_STYLE = "inset-group-header";

    void setGroups(const std::vector<ListGroup>& groups);

private:
    void addCaption(std::string_view text);
};

} // namespace platform
