#include "History.h"

#include <algorithm>

#include "modMsCalcs.h"

namespace history {

bool SquareSnapshot::operator==(const SquareSnapshot& o) const {
    return n == o.n && a == o.a && d == o.d && constant == o.constant && remainder == o.remainder &&
           cells == o.cells && orderText == o.orderText && constantCaption == o.constantCaption &&
           method == o.method;
}

std::size_t SquareSnapshot::bytes() const {
    return sizeof(SquareSnapshot) + cells.capacity() * sizeof(std::int32_t) + orderText.capacity() +
           constantCaption.capacity() + method.capacity();
}

SquareSnapshot takeSnapshot(const Session& s, std::vector<std::int32_t> storage) {
    const modMsCalcs::State& st = s.st;
    SquareSnapshot snap;
    snap.cells = std::move(storage);
    snap.cells.clear();
    snap.n = st.intNOrder;
    snap.a = st.intStartNum;
    snap.d = st.intArithDiff;
    snap.constant = st.lngMagConst;
    snap.remainder = st.constRemainder;
    if (st.lngMagicSq.allocated()) {
        const std::size_t count = static_cast<std::size_t>(st.lngMagicSq.order()) *
                                  static_cast<std::size_t>(st.lngMagicSq.order());
        snap.cells.assign(st.lngMagicSq.data(), st.lngMagicSq.data() + count);
    }
    snap.orderText = s.win.text(Field::txtNOrder);
    snap.constantCaption = s.win.caption(Caption::lblMagConst);
    snap.method = s.win.caption(Caption::lblMethod);
    return snap;
}

bool sameSquare(const Session& s, const SquareSnapshot& snap) {
    const modMsCalcs::State& st = s.st;
    if (st.intNOrder != snap.n || st.intStartNum != snap.a || st.intArithDiff != snap.d ||
        st.lngMagConst != snap.constant || st.constRemainder != snap.remainder)
        return false;
    const std::size_t count = st.lngMagicSq.allocated()
                                  ? static_cast<std::size_t>(st.lngMagicSq.order()) *
                                        static_cast<std::size_t>(st.lngMagicSq.order())
                                  : 0;
    if (count != snap.cells.size() ||
        !std::equal(snap.cells.begin(), snap.cells.end(), st.lngMagicSq.data()))
        return false;
    return s.win.caption(Caption::lblMethod) == snap.method &&
           s.win.caption(Caption::lblMagConst) == snap.constantCaption;
}

void restoreSnapshot(Session& s, const SquareSnapshot& snap) {
    modMsCalcs::State& st = s.st;
    if (snap.cells.empty()) {
        st.lngMagicSq.release();
    } else {
        st.lngMagicSq.redim(snap.n);
        std::copy(snap.cells.begin(), snap.cells.end(), st.lngMagicSq.data());
    }
    st.intNOrder = snap.n;
    st.intStartNum = snap.a;
    st.intArithDiff = snap.d;
    st.lngMagConst = snap.constant;
    st.constRemainder = snap.remainder;
    s.win.setText(Field::txtNOrder, snap.orderText);
    // Before ShowSquare: the grid's columns take their width from this label.
    s.win.setCaption(Caption::lblMagConst, snap.constantCaption);
    s.win.setCaption(Caption::lblMethod, snap.method);
    if (snap.cells.empty()) return;
    if (modMsCalcs::ShowSquare(s)) modMsCalcs::TestSquare(s);
}

void History::reset(const Session& s) {
    states_.clear();
    states_.push_back(takeSnapshot(s));
    cursor_ = 0;
    bytes_ = states_.back().bytes();
}

void History::commit(const Session& s) {
    if (states_.empty()) {
        reset(s);
        return;
    }
    if (sameSquare(s, states_[cursor_])) return;
    while (states_.size() > cursor_ + 1) {
        bytes_ -= states_.back().bytes();
        states_.pop_back();
    }
    // Make room first, keeping the oldest state's buffer for the new one.
    const std::size_t count = s.st.lngMagicSq.allocated()
                                  ? static_cast<std::size_t>(s.st.lngMagicSq.order()) *
                                        static_cast<std::size_t>(s.st.lngMagicSq.order())
                                  : 0;
    const std::size_t needed = sizeof(SquareSnapshot) + count * sizeof(std::int32_t);
    std::vector<std::int32_t> storage;
    while (bytes_ + needed > budget_ && cursor_ > 0) {
        bytes_ -= states_.front().bytes();
        storage = std::move(states_.front().cells);
        states_.pop_front();
        --cursor_;
    }
    states_.push_back(takeSnapshot(s, std::move(storage)));
    bytes_ += states_.back().bytes();
    ++cursor_;
    while (bytes_ > budget_ && cursor_ > 0) dropOldest();
}

void History::dropOldest() {
    bytes_ -= states_.front().bytes();
    states_.pop_front();
    --cursor_;
}

bool History::undo(Session& s) {
    commit(s);
    if (cursor_ == 0) return false;
    --cursor_;
    restoreSnapshot(s, states_[cursor_]);
    return true;
}

bool History::redo(Session& s) {
    if (!states_.empty() && !sameSquare(s, states_[cursor_])) {
        // The square changed since the last step: that change is the newest
        // step now, and there is nothing left to redo.
        commit(s);
        return false;
    }
    if (!canRedo()) return false;
    ++cursor_;
    restoreSnapshot(s, states_[cursor_]);
    return true;
}

}  // namespace history
