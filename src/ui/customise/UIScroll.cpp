#include "ui/customise/UIScroll.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/customise/UIScrollDots.h"

namespace topfloor {

void UIScroll::Describe(Fields<UIScroll>& fields) {
    fields.Inherit<ScrollRect>();
    fields.Add("nodes", &UIScroll::nodes);
    fields.Require("scrollDots", &UIScroll::scrollDots);
    fields.Add("scrollSensetivity", &UIScroll::scrollSensetivity);
}

void UIScroll::SetupScroll(int pages) {
    pagesCount = pages;
    RectTransform& row = *Content();
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        const bool shown = i < pagesCount;
        nodes[i]->SetParent(shown ? Ref<Transform>(&row) : row.Parent(), Keep::Local);
        nodes[i]->GetObject().SetActive(shown);
    }
    // The screen may be setting up before its canvas was first laid out, and the view's width is measured here.
    Use<Canvases>().UpdateLayouts();
    const float w = View().GetRect().size.x;
    nodesnPosOffset = pagesCount > 1 ? 1.f / static_cast<float>(pagesCount - 1) : 0.f;
    nodesnPosOffsetHalf = nodesnPosOffset / 2;
    scrollDots->SetupDots(pagesCount);
    row.SetSizeDelta({w * static_cast<float>(pagesCount), contentHeight});
    nodesNPosX.assign(std::max(pagesCount, 0), 0.f);
    // Whole units from page to page, so that a page's edges stay on the pixel grid.
    int x = static_cast<int>(w / 2);
    for (int i = 0; i < pagesCount; ++i) {
        nodesNPosX[i] = nodesnPosOffset * static_cast<float>(i);
        if (i < static_cast<int>(nodes.size())) nodes[i]->SetAnchoredPosition({static_cast<float>(x), 0});
        x = static_cast<int>(static_cast<float>(x) + w);
    }
}

void UIScroll::SetPositionOnPage(int page) {
    currentPage = page;
    SetNormalizedPosition({nodesNPosX.at(currentPage), 0});
    scrollDots->SetActiveDotInstant(currentPage);
}

void UIScroll::ChangeCurrentPage(int i) {
    currentPage += i;
    scrollDots->SetActiveDot(currentPage);
    UIScrollPageChanged(currentPage);
}

void UIScroll::OnBeginDrag(PointerEventData& data) {
    ScrollRect::OnBeginDrag(data);
    snap.Kill();
}

void UIScroll::OnDrag(PointerEventData& data) {
    ScrollRect::OnDrag(data);
    // A lone page reads as 0 or 1 once pulled aside, which is no reason to turn.
    if (pagesCount < 2) return;
    const float p = HorizontalNormalizedPosition();
    if (p < 0 || p > 1) return;
    const float here = nodesnPosOffset * static_cast<float>(currentPage);
    if (p > nodesnPosOffsetHalf + here) {
        ChangeCurrentPage(1);
    } else if (p < here - nodesnPosOffsetHalf) {
        ChangeCurrentPage(-1);
    }
}

void UIScroll::OnEndDrag(PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    const float p = HorizontalNormalizedPosition();
    if (p < 0 || p > 1) return;
    const float v = Velocity().x;
    if (v > scrollSensetivity && currentPage > 0) {
        ChangeCurrentPage(-1);
    } else if (v < -scrollSensetivity && currentPage < pagesCount - 1) {
        ChangeCurrentPage(1);
    }
    // The glide alone carries the content now; coasting on as well would overshoot the page.
    StopMovement();
    snap = TweenValue(
               *this, [this] { return HorizontalNormalizedPosition(); },
               [this](float position) {
                   SetNormalizedPosition({position, 0});
               },
               nodesNPosX.at(currentPage), snapTime)
               .SetEase(Ease::OutSine);
}

} // namespace topfloor
