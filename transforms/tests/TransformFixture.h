#pragma once
// A headless main window holding a square set by hand, in the state the window
// has after start-up: selections 1, the click flag False.
#include <cstdint>
#include <string>
#include <vector>

#include "testsupport/RecordingPorts.h"

using Cells = std::vector<std::int32_t>;

// 1 .. n*n row by row: every value tells where it started.
inline Cells counting(std::int32_t n) {
    Cells v(static_cast<std::size_t>(n * n));
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(i + 1);
    return v;
}

inline void setSquare(Session& s, std::int16_t n, const Cells& values) {
    s.st.intNOrder = n;
    s.st.lngMagicSq.redim(n);
    std::copy(values.begin(), values.end(), s.st.lngMagicSq.data());
    s.st.intRowPos = s.st.intColPos = 1;
    s.st.intRowPosA = s.st.intColPosA = s.st.intRowPosB = s.st.intColPosB = 1;
}

inline Cells squareOf(const Session& s) {
    const auto& sq = s.st.lngMagicSq;
    const auto n = static_cast<std::size_t>(sq.order());
    return Cells(sq.data(), sq.data() + n * n);
}

// The square as the window shows it in examples: "1 2 3 / 4 5 6 / 7 8 9".
inline std::string rowsText(const Cells& v, std::int32_t n) {
    std::string out;
    for (std::int32_t i = 0; i < n * n; ++i) {
        if (i > 0) out += i % n == 0 ? " / " : " ";
        out += std::to_string(v[static_cast<std::size_t>(i)]);
    }
    return out;
}

inline std::string rowsText(const Session& s) {
    return rowsText(squareOf(s), s.st.intNOrder);
}
