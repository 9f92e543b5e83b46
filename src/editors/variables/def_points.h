// The definition points of the selected term: small windows on the plot that can be selected, dragged and deleted.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

#include "editors/variables/logic/plot_scale.h"
#include "editors/variables/logic/point_selection.h"
#include "platform/win/mouse_drag.h"

namespace qv {

// What the window around a plot hears of its points.
class PointListener {
public:
    // The base value and degree of the point that the user is looking at or dragging.
    virtual void MbfShowPointInEdits(TermPoint values) = 0;
    virtual void OnPointSelectionChanged() = 0;

protected:
    ~PointListener() = default;
};

// Whether the debug mode lets the term's points be changed; with `show` a refusal is explained.
bool MbfCheckTermEditable(const Term& term, bool show);

// Shows a base value and a degree in the frame's popup, beside a point of the screen.
void MbfShowPointValues(TermPoint values, POINT screen);
// The same for as long as the mouse rests on `window`, which gets WM_MOUSELEAVE afterwards.
void MbfShowHoverValues(HWND window, TermPoint values, POINT client);
// Hides the popup, unless the mouse has only moved on within the plot or among its points.
void MbfHideHoverValues(HWND plot);

class DefPoints {
public:
    // `scale` is the plot's own and may change; call MbfPlaceDefPoints when it has.
    DefPoints(const PlotScale& scale, PointListener& listener) : scale_(scale), listener_(listener) {}

    // Shows the points of `term`, or none. The selection lasts while the term and its number of points do.
    void MbfPlaceDefPoints(HWND plot, Term* term);

    Term* term() const { return term_; }
    size_t MbfCountSelectedPoints() const { return selection_.selectedCount(); }
    // Where the points are while they are dragged; else empty.
    std::span<const Pixel> dragged() const { return dragged_; }

    // False when there are no points.
    bool Focus(bool last) const;
    void Insert(Pixel pixel);
    // Deletes the current point, if a point has the focus.
    void Delete();

    // The messages of one point's window; nothing means default handling.
    std::optional<LRESULT> OnMessage(size_t index, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void SetWindowCount(size_t count);
    void MoveWindows(std::span<const Pixel> pixels) const;
    // Keeps each window's selected bit in its state property.
    void MarkSelection() const;
    void Repaint() const;
    void Paint(size_t index) const;

    void OnKey(size_t index, WPARAM key);
    void Tab(size_t index, bool backwards) const;
    bool Select(size_t index, PointClick click);
    void Hover(size_t index) const;

    void BeginDrag(size_t index, WPARAM keys);
    void Drag(size_t index, WPARAM keys, POINT mouse);
    void FinishDrag();
    void AbandonDrag();

    const PlotScale& scale_;
    PointListener& listener_;
    HWND plot_ = nullptr;
    Term* term_ = nullptr;
    std::vector<HWND> windows_;
    PointSelection selection_;

    MouseDrag mouse_;
    POINT dragStart_{};  // the centre of the dragged point, on the screen
    PixelBox dragLimits_;
    bool mouseMoved_ = false;
    PixelPath dragged_;
};

}  // namespace qv
