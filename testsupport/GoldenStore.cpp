#include "testsupport/GoldenStore.h"

std::vector<SquareRows> fixtureSquares(int order) {
    std::vector<SquareRows> out;
    auto square = [&](auto cell) {
        SquareRows sq(static_cast<std::size_t>(order),
                      std::vector<std::int32_t>(static_cast<std::size_t>(order)));
        for (int i = 1; i <= order; ++i)
            for (int j = 1; j <= order; ++j)
                sq[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = cell(i, j);
        return sq;
    };
    switch (order) {
        case 3:
            out.push_back({{8, 1, 6}, {3, 5, 7}, {4, 9, 2}});
            break;
        case 4:
            // 1ij, 2ij, -3ij, 4ij: row and column visible in every number.
            for (int s = 1; s <= 4; ++s)
                out.push_back(square(
                    [s](int i, int j) { return (s == 3 ? -1 : 1) * (100 * s + 10 * i + j); }));
            break;
        case 7:
            for (int s = 1; s <= 3; ++s)
                out.push_back(square([s](int i, int j) { return 1000 * s + 10 * i + j; }));
            break;
        case 9: {
            out.push_back(square([](int i, int j) { return 10 * i + j; }));
            SquareRows b = square([](int i, int j) { return -(10 * i + j); });
            b[0][0] = 2147483647;
            b[8][8] = -2147483647 - 1;
            out.push_back(b);
            break;
        }
        default:
            break;
    }
    return out;
}

void addFixture(TempStore& store) {
    for (int order : {3, 4, 7, 9}) store.addTable(order, fixtureSquares(order));
}
