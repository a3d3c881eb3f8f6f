// The transformations as a group, over odd and even orders: inverses, the
// relation between reflections and rotations, and every translation against
// a model of the cyclic shift (distances far beyond -n..n included).
#include <gtest/gtest.h>

#include "engine/modMsCalcs.h"
#include "transforms/modMsCalcsTransforms.h"
#include "transforms/tests/TransformFixture.h"

namespace {

using namespace modMsCalcs;

// Orders 1 and 2 are the degenerate ones; 4, 6 and 8 are even of both kinds.
const std::int16_t kOrders[] = {1, 2, 3, 4, 5, 6, 7, 8};

class Algebra : public ::testing::TestWithParam<std::int16_t> {
  protected:
    void SetUp() override {
        n = GetParam();
        setSquare(s, n, start);
    }
    void repeat(int times, void (*procedure)(Session&)) {
        for (int i = 0; i < times; ++i) procedure(s);
    }

    HeadlessRun r;
    Session& s = r.s;
    std::int16_t n = 0;
    Cells start = counting(GetParam());
};

TEST_P(Algebra, FourRotationsAndTwoReflectionsGiveBackTheStart) {
    repeat(4, RotateSquare);
    EXPECT_EQ(squareOf(s), start);
    repeat(2, ReflectHoriz);
    EXPECT_EQ(squareOf(s), start);
    repeat(2, ReflectVert);
    EXPECT_EQ(squareOf(s), start);
    EXPECT_TRUE(r.msgBox.shown.empty());
}

TEST_P(Algebra, HorizontalThenVerticalReflectionIsTwoRotations) {
    ReflectHoriz(s);
    ReflectVert(s);
    const Cells reflected = squareOf(s);
    setSquare(s, n, start);
    repeat(2, RotateSquare);
    EXPECT_EQ(reflected, squareOf(s));
    if (n > 1) {
        EXPECT_NE(reflected, start);
    }
}

TEST_P(Algebra, ReflectionsKeepTheirMirrorLine) {
    ReflectHoriz(s);
    for (std::int32_t r = 1; r <= n; ++r) {
        for (std::int32_t c = 1; c <= n; ++c) {
            EXPECT_EQ(s.st.lngMagicSq(r, c), start[static_cast<std::size_t>((r - 1) * n + n - c)]);
        }
    }
    setSquare(s, n, start);
    ReflectVert(s);
    for (std::int32_t r = 1; r <= n; ++r) {
        for (std::int32_t c = 1; c <= n; ++c) {
            EXPECT_EQ(s.st.lngMagicSq(r, c), start[static_cast<std::size_t>((n - r) * n + c - 1)]);
        }
    }
}

using Translate = void (*)(Session&, std::int16_t&, std::int16_t&, std::int16_t&);

struct Way {
    const char* name;
    Translate procedure;
    std::int16_t rowStep, colStep;
};

const Way kWays[] = {
    {"north", TranslateVert, -1, 0}, {"ne", TranslateDiag, -1, 1},   {"east", TranslateHoriz, 0, 1},
    {"se", TranslateDiag, 1, 1},     {"south", TranslateVert, 1, 0}, {"sw", TranslateDiag, 1, -1},
    {"west", TranslateHoriz, 0, -1}, {"nw", TranslateDiag, -1, -1},
};

std::int32_t wrap(std::int64_t p, std::int32_t n) {
    return static_cast<std::int32_t>(((p - 1) % n + n) % n + 1);
}

// The value at (r, c) ends at (r + rowStep * d, c + colStep * d), modulo n;
// when only one line moves, every other cell keeps its value.
Cells shifted(const Cells& v, std::int32_t n, const Way& w, std::int32_t d, std::int32_t onlyRow,
              std::int32_t onlyCol) {
    Cells out = v;
    for (std::int32_t r = 1; r <= n; ++r) {
        for (std::int32_t c = 1; c <= n; ++c) {
            if ((onlyRow && r != onlyRow) || (onlyCol && c != onlyCol)) continue;
            const std::int32_t tr = wrap(r + std::int64_t{w.rowStep} * d, n);
            const std::int32_t tc = wrap(c + std::int64_t{w.colStep} * d, n);
            out[static_cast<std::size_t>((tr - 1) * n + tc - 1)] =
                v[static_cast<std::size_t>((r - 1) * n + c - 1)];
        }
    }
    return out;
}

TEST_P(Algebra, EveryTranslationIsTheCyclicShiftForAnyDistance) {
    const std::int32_t distances[] = {0,     1,      -1,        2,          n,     -n,
                                      n + 1, -n - 1, 2 * n + 1, -2 * n - 1, 32767, -32768};
    r.win.setCheck(CheckBox::chkOneRowCol, 0);
    for (const Way& w : kWays) {
        for (const std::int32_t d : distances) {
            setSquare(s, n, start);
            std::int16_t dist = static_cast<std::int16_t>(d), rs = w.rowStep, cs = w.colStep;
            w.procedure(s, dist, rs, cs);
            EXPECT_EQ(squareOf(s), shifted(start, n, w, d, 0, 0)) << w.name << " by " << d;
            EXPECT_EQ(dist, d);
            EXPECT_EQ(rs, w.rowStep);
            EXPECT_EQ(cs, w.colStep);
        }
    }
    EXPECT_TRUE(r.msgBox.shown.empty());
    EXPECT_EQ(r.pointer.value, pointer::Default);
}

TEST_P(Algebra, NTranslationsByOneGiveBackTheStart) {
    r.win.setCheck(CheckBox::chkOneRowCol, 0);
    for (const Way& w : kWays) {
        for (int i = 0; i < n; ++i) {
            std::int16_t dist = 1, rs = w.rowStep, cs = w.colStep;
            w.procedure(s, dist, rs, cs);
            if (i == 0 && n > 1) {
                EXPECT_NE(squareOf(s), start) << w.name;
            }
        }
        EXPECT_EQ(squareOf(s), start) << w.name;
    }
}

// With "One Line/Column" ticked, east and west move only row intRowPos and
// north and south only column intColPos; the diagonals ignore the box.
TEST_P(Algebra, TheTickedBoxLimitsOnlyTheStraightDirections) {
    r.win.setCheck(CheckBox::chkOneRowCol, 1);
    for (const Way& w : kWays) {
        for (std::int16_t line = 1; line <= n; ++line) {
            setSquare(s, n, start);
            s.st.intRowPos = line;
            s.st.intColPos = static_cast<std::int16_t>(n + 1 - line);
            std::int16_t dist = 1, rs = w.rowStep, cs = w.colStep;
            w.procedure(s, dist, rs, cs);
            const bool horiz = w.procedure == TranslateHoriz, vert = w.procedure == TranslateVert;
            EXPECT_EQ(squareOf(s), shifted(start, n, w, 1, horiz ? s.st.intRowPos : 0,
                                           vert ? s.st.intColPos : 0))
                << w.name << " line " << line;
        }
    }
}

TEST_P(Algebra, TwoEqualExchangesGiveBackTheStart) {
    struct Pick {
        std::int16_t entire, ra, ca, rb, cb;
    };
    const std::int16_t m = n, two = n > 1 ? 2 : 1;
    // Cells (corners, neighbours), two columns, two rows.
    const Pick picks[] = {
        {0, 1, 1, m, m}, {0, 1, two, 1, 1}, {1, 1, 1, 1, m}, {1, m, 1, 1, 1}, {1, two, m, 1, m}};
    for (const Pick& p : picks) {
        r.win.setCheck(CheckBox::chkOneRowColIntCh, p.entire);
        s.st.intRowPosA = p.ra, s.st.intColPosA = p.ca, s.st.intRowPosB = p.rb,
        s.st.intColPosB = p.cb;
        InterchangeCells(s);
        if (n > 1) {
            EXPECT_NE(squareOf(s), start);
        }
        InterchangeCells(s);
        EXPECT_EQ(squareOf(s), start);
    }
    EXPECT_TRUE(r.msgBox.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, Algebra, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

}  // namespace
