#pragma once

#include "platform/ui/scroll/Scroller.h"

namespace platform {

/// A row of pages, each as large as the list, that always comes to rest on one of them.
class PagedList final : public Scroller {
public:
    PagedList();

    void addPage(std::shared_ptr<Control> page);
    int pageCount() const { return content().numChildren(); }
    /// The page of which most is seen.
    int pageIndex() const;
    void scrollToPage(int index, double seconds);

private:
    void prepareContent(Size window) override;
    void release(double velocity) override;
    void turnWheel(double notches) override;
    void onRemovedFromStage() override;

    double inPages(double length) const { return windowLength() > 0 ? length / windowLength() : 0; }

    double _wheelRest = 0;
};

} // namespace platform
