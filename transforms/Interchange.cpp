// The exchange of the two positions picked with the mouse: two single cells,
// or ("Entire Line/Column" ticked) the two columns of two positions in one row,
// or the two rows of two positions in one column.
#include "transforms/TransformPattern.h"
#include "transforms/modMsCalcsTransforms.h"

namespace modMsCalcs {

namespace {

// Every line ends with CRLF, the last one too.
constexpr const char* kNotOneLine =
    "Para trocar linhas ou colunas inteiras,\r\n"
    "precisa escolha a mesma linha ou mesma coluna\r\n"
    "para as duas posições!\r\n";

enum class Exchange { Cells, Columns, Rows, Refused };

}  // namespace

void InterchangeCells(Session& s) {
    auto& st = s.st;
    auto& sq = st.lngMagicSq;
    auto& tmp = st.lngTmpSq;
    const std::int32_t n = st.intNOrder;
    const std::int32_t ra = st.intRowPosA, ca = st.intColPosA;
    const std::int32_t rb = st.intRowPosB, cb = st.intColPosB;
    auto mode = Exchange::Cells;
    // The saves read through the checked accessors: a position outside the
    // square fails before anything in lngMagicSq is written.
    transforms::transformSquare(
        s,
        [&] {
            transforms::requireSquare(s);
            if (s.win.checkValue(CheckBox::chkOneRowColIntCh) == 1) {
                // The row test comes first: two positions in one row always
                // exchange columns, even the same position twice.
                if (ra == rb) {
                    mode = Exchange::Columns;
                    for (std::int32_t i = 1; i <= n; ++i) {
                        tmp.at(i, ca) = sq.at(i, ca);
                        tmp.at(i, cb) = sq.at(i, cb);
                    }
                } else if (ca == cb) {
                    mode = Exchange::Rows;
                    for (std::int32_t j = 1; j <= n; ++j) {
                        tmp.at(ra, j) = sq.at(ra, j);
                        tmp.at(rb, j) = sq.at(rb, j);
                    }
                } else {
                    mode = Exchange::Refused;
                    st.strMsg = kNotOneLine;
                    s.msgBox.show(st.strMsg);
                }
            } else {
                tmp.at(ra, ca) = sq.at(ra, ca);
                tmp.at(rb, cb) = sq.at(rb, cb);
            }
        },
        [&] {
            switch (mode) {
                case Exchange::Columns:
                    for (std::int32_t i = 1; i <= n; ++i) {
                        sq(i, ca) = tmp(i, cb);
                        sq(i, cb) = tmp(i, ca);
                    }
                    break;
                case Exchange::Rows:
                    for (std::int32_t j = 1; j <= n; ++j) {
                        sq(ra, j) = tmp(rb, j);
                        sq(rb, j) = tmp(ra, j);
                    }
                    break;
                case Exchange::Cells:
                    sq(ra, ca) = tmp(rb, cb);
                    sq(rb, cb) = tmp(ra, ca);
                    break;
                case Exchange::Refused:
                    break;
            }
        });
}

}  // namespace modMsCalcs
