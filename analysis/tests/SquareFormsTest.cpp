#include "analysis/SquareForms.h"

#include <gtest/gtest.h>

#include <vector>

using analysis::SquareForm;
using Cells = std::vector<std::int32_t>;

namespace {

const Cells kOneToNine{1, 2, 3, 4, 5, 6, 7, 8, 9};
const Cells kLoShu{8, 1, 6, 3, 5, 7, 4, 9, 2};

std::vector<SquareForm> allForms() {
    std::vector<SquareForm> forms;
    for (int rot = 0; rot < 4; ++rot)
        for (bool refl : {false, true}) forms.push_back({rot, refl});
    return forms;
}

}  // namespace

// The forms are the window's own moves: a quarter turn clockwise, then each
// row reversed.
TEST(SquareForms, TurnAndMirrorAsTheButtonsDo) {
    EXPECT_EQ(analysis::applyForm(kOneToNine.data(), 3, {1, false}),
              (Cells{7, 4, 1, 8, 5, 2, 9, 6, 3}));
    EXPECT_EQ(analysis::applyForm(kOneToNine.data(), 3, {0, true}),
              (Cells{3, 2, 1, 6, 5, 4, 9, 8, 7}));
    EXPECT_EQ(analysis::applyForm(kOneToNine.data(), 3, {2, false}),
              (Cells{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(analysis::applyForm(kOneToNine.data(), 3, {1, true}),
              (Cells{1, 4, 7, 2, 5, 8, 3, 6, 9}));
}

TEST(SquareForms, EveryFormOfTheLoShuHasTheKnownStandardForm) {
    const Cells standard{2, 7, 6, 9, 5, 1, 4, 3, 8};
    for (SquareForm f : allForms()) {
        const Cells form = analysis::applyForm(kLoShu.data(), 3, f);
        SCOPED_TRACE(testing::Message() << f.rotations << (f.reflected ? " reflected" : ""));
        EXPECT_EQ(analysis::frenicleSquare(form.data(), 3), standard);
        EXPECT_EQ(analysis::applyForm(form.data(), 3, analysis::frenicleForm(form.data(), 3)),
                  standard);
    }
}

TEST(SquareForms, StandardFormHasTheSmallestCornerAndItsSmallerNeighbourFirst) {
    const Cells four{16, 2, 3, 13, 5, 11, 10, 8, 9, 7, 6, 12, 4, 14, 15, 1};
    const Cells s = analysis::frenicleSquare(four.data(), 4);
    EXPECT_EQ(s[0], 1);
    EXPECT_LT(s[1], s[4]);
}

TEST(SquareForms, RepeatedNumbersStillGiveOneAnswer) {
    const Cells same(16, 7);
    EXPECT_EQ(analysis::frenicleForm(same.data(), 4), (SquareForm{0, false}));
    // Corners tie; the second row decides.
    const Cells tie{1, 2, 1, 3, 0, 4, 1, 5, 1};
    const Cells s = analysis::frenicleSquare(tie.data(), 3);
    for (SquareForm f : allForms()) {
        const Cells form = analysis::applyForm(tie.data(), 3, f);
        EXPECT_EQ(analysis::frenicleSquare(form.data(), 3), s);
    }
    const Cells one{42};
    EXPECT_EQ(analysis::frenicleSquare(one.data(), 1), one);
}
