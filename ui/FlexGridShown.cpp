// The grid's record of what its painted cells show, and the repaint of just
// the cells in view that changed since.
#include <QAbstractButton>
#include <QHeaderView>
#include <QPaintEvent>

#include "ui/FlexGrid.h"
#include "ui/GridModel.h"

namespace {

// The sections of a header that lie in its viewport between two positions
// along it, both included; first > last when there are none.
std::pair<int, int> sectionsBetween(const QHeaderView& h, int from, int to) {
    if (h.count() == 0) return {0, -1};
    int first = h.logicalIndexAt(std::max(from, 0));
    int last = h.logicalIndexAt(to);
    if (first < 0) return {0, -1};
    if (last < 0) last = h.count() - 1;
    return {first, last};
}

// A section's rectangle in its header's viewport, cut to what is in view.
QRect sectionRect(const QHeaderView& h, int section) {
    const QRect area = h.viewport()->rect();
    const int at = h.sectionViewportPosition(section);
    const int size = h.sectionSize(section);
    const QRect whole = h.orientation() == Qt::Horizontal ? QRect(at, 0, size, area.height())
                                                          : QRect(0, at, area.width(), size);
    return whole & area;
}

}  // namespace

GridShown::Look FlexGrid::lookOf(int row, int col) const {
    return {model_->cellText(row, col), model_->missesTarget(row, col)};
}

void FlexGrid::paintEvent(QPaintEvent* e) {
    recordPainted(viewport(), e->region());
    QTableView::paintEvent(e);
}

// Only a cell painted whole (as far as it is in view) is recorded: the rest
// of one painted in part may still show an older text.
void FlexGrid::recordPainted(QWidget* on, const QRegion& painted) {
    QHeaderView* h = horizontalHeader();
    QHeaderView* v = verticalHeader();
    for (const QRect& r : painted) {
        if (on == corner_) {
            if (r.contains(corner_->rect())) shown_.saw(0, 0, lookOf(0, 0));
        } else if (on == h->viewport() || on == v->viewport()) {
            const QHeaderView& header = on == h->viewport() ? *h : *v;
            const bool across = header.orientation() == Qt::Horizontal;
            const auto [first, last] = across ? sectionsBetween(header, r.left(), r.right())
                                              : sectionsBetween(header, r.top(), r.bottom());
            for (int s = first; s <= last; ++s) {
                if (!r.contains(sectionRect(header, s))) continue;
                const int row = across ? 0 : s + 1;
                const int col = across ? s + 1 : 0;
                shown_.saw(row, col, lookOf(row, col));
            }
        } else {
            const auto [top, bottom] = sectionsBetween(*v, r.top(), r.bottom());
            const auto [left, right] = sectionsBetween(*h, r.left(), r.right());
            for (int row = top; row <= bottom; ++row)
                for (int col = left; col <= right; ++col)
                    if (r.contains(visualRect(model_->index(row, col)) & viewport()->rect()))
                        shown_.saw(row + 1, col + 1, lookOf(row + 1, col + 1));
        }
    }
}

void FlexGrid::updateChangedCells() {
    QHeaderView* h = horizontalHeader();
    QHeaderView* v = verticalHeader();
    const QRect area = viewport()->rect();
    const auto [top, bottom] = sectionsBetween(*v, area.top(), area.bottom());
    const auto [left, right] = sectionsBetween(*h, area.left(), area.right());
    // Cells out of view are painted anew when they come back into it.
    shown_.keepWithin(top + 1, bottom + 1, left + 1, right + 1);
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            if (!shown_.shows(row + 1, col + 1, lookOf(row + 1, col + 1)))
                model_->cellChanged(row + 1, col + 1);
    for (int col = left; col <= right; ++col)
        if (!shown_.shows(0, col + 1, lookOf(0, col + 1)))
            h->viewport()->update(sectionRect(*h, col));
    for (int row = top; row <= bottom; ++row)
        if (!shown_.shows(row + 1, 0, lookOf(row + 1, 0)))
            v->viewport()->update(sectionRect(*v, row));
    if (corner_ && !shown_.shows(0, 0, lookOf(0, 0))) corner_->update();
    // An open editor is given its cell's text back, as a whole repaint gives it.
    if (state() == EditingState && currentIndex().isValid())
        model_->cellChanged(currentIndex().row() + 1, currentIndex().column() + 1);
}
