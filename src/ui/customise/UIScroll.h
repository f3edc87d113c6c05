#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace topfloor {

class UIScrollDots;

/// A sideways scroll of whole pages, each one view wide. Dragging past the middle between two pages, or a fast
/// fling, turns the page; let go, the view glides onto the current page.
class UIScroll : public ScrollRect {
public:
    static void Describe(Fields<UIScroll>& fields);

    /// The height that the row of pages takes.
    static constexpr float contentHeight = 590;
    static constexpr float snapTime = 0.35f;

    /// Shows the first `pages` page rectangles side by side and parks the others.
    void SetupScroll(int pages);
    /// Jumps to `page`, without telling anyone.
    void SetPositionOnPage(int page);
    /// Turns by `i` pages and tells every listener.
    void ChangeCurrentPage(int i);

    /// A new drag takes the content from the glide.
    void OnBeginDrag(PointerEventData& data) override;
    /// Turns the page once the view is past half of it.
    void OnDrag(PointerEventData& data) override;
    /// A fling turns one more page; then the view glides onto the page, unless it was let go past an end.
    void OnEndDrag(PointerEventData& data) override;

    int CurrentPage() const { return currentPage; }
    int PagesCount() const { return pagesCount; }
    const std::vector<float>& NodesNPosX() const { return nodesNPosX; }

    /// A scroll turned to this page.
    static inline Event<int> UIScrollPageChanged;

private:
    std::vector<Ref<RectTransform>> nodes;
    Ref<UIScrollDots> scrollDots;
    /// The fling speed, in canvas units a second, that turns a page on release.
    float scrollSensetivity = 800;
    int currentPage = 0;
    int pagesCount = 0;
    /// Each page's normalised horizontal position.
    std::vector<float> nodesNPosX;
    /// The normalised distance between two pages, and half of it.
    float nodesnPosOffset = 0;
    float nodesnPosOffsetHalf = 0;
    Tween snap;
};

} // namespace topfloor
