#include "engine/ResetSelections.h"

namespace modMsCalcs {

void resetSelections(Session& s) {
    modMsCalcs::State& st = s.st;
    st.intRowPos = 1;
    s.win.setCaption(Caption::lblRowPos, "1");
    st.intRowPosA = 1;
    s.win.setCaption(Caption::lblRowPosA, "1");
    st.intRowPosB = 1;
    s.win.setCaption(Caption::lblRowPosB, "1");
    st.intColPos = 1;
    s.win.setCaption(Caption::lblColPos, "1");
    st.intColPosA = 1;
    s.win.setCaption(Caption::lblColPosA, "1");
    st.intColPosB = 1;
    s.win.setCaption(Caption::lblColPosB, "1");
}

}  // namespace modMsCalcs
