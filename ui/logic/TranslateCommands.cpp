// The "Translate" frame: the eight direction options and "&Translate".
#include <array>
#include <string>

#include "base/Numeric.h"
#include "engine/Trap.h"
#include "transforms/modMsCalcsTransforms.h"
#include "ui/logic/CommandSteps.h"
#include "ui/logic/frmMainTransforms.h"

namespace frmMainHandlers {

namespace {

using Translate = void (*)(Session&, std::int16_t&, std::int16_t&, std::int16_t&);

struct Compass {
    Direction option;
    Translate procedure;
    std::int16_t rowStep, colStep;
    // Only the four straight directions can be limited to one row or column.
    bool straight;
};

// In the order cmdTranslation_Click examines the options.
constexpr std::array<Compass, 8> kCompass{{
    {Direction::optN, modMsCalcs::TranslateVert, -1, 0, true},
    {Direction::optNe, modMsCalcs::TranslateDiag, -1, 1, false},
    {Direction::optE, modMsCalcs::TranslateHoriz, 0, 1, true},
    {Direction::optSe, modMsCalcs::TranslateDiag, 1, 1, false},
    {Direction::optS, modMsCalcs::TranslateVert, 1, 0, true},
    {Direction::optSw, modMsCalcs::TranslateDiag, 1, -1, false},
    {Direction::optW, modMsCalcs::TranslateHoriz, 0, -1, true},
    {Direction::optNw, modMsCalcs::TranslateDiag, -1, -1, false},
}};

constexpr bool inOptionOrder() {
    for (std::size_t i = 0; i < kCompass.size(); ++i) {
        if (static_cast<std::size_t>(kCompass[i].option) != i) return false;
    }
    return true;
}
static_assert(inOptionOrder(), "kCompass is indexed by Direction");

const Compass& compass(Direction d) {
    return kCompass[static_cast<std::size_t>(d)];
}

// A diagonal disables "One Line/Column" (its Value stays as it was).
void optionClicked(Session& s, Direction d) {
    if (s.win.optionValue(d)) s.win.setEnabled(Control::chkOneRowCol, compass(d).straight);
}

}  // namespace

void cmdTranslation_Click(Session& s) {
    const std::string distance = s.win.text(Field::txtDistance);
    if (CheckNumeric(distance) != 1) {
        s.strFormMsg =
            "Distance: " + distance + " is not a number!\r\nInput a number & click [translate]";
        s.msgBox.show(s.strFormMsg);
        s.win.focus(Field::txtDistance);
        return;
    }
    // A distance that does not fit 16 bits is reported and moves nothing.
    trapCommand(s, [&] {
        for (const Compass& c : kCompass) {
            if (!s.win.optionValue(c.option)) continue;
            std::int16_t dist = num::readInt16(distance);
            std::int16_t rowStep = c.rowStep;
            std::int16_t colStep = c.colStep;
            c.procedure(s, dist, rowStep, colStep);
            break;
        }
    });
    transforms::showAndTestTrapped(s);
}

void optN_Click(Session& s) {
    optionClicked(s, Direction::optN);
}
void optNe_Click(Session& s) {
    optionClicked(s, Direction::optNe);
}
void optE_Click(Session& s) {
    optionClicked(s, Direction::optE);
}
void optSe_Click(Session& s) {
    optionClicked(s, Direction::optSe);
}
void optS_Click(Session& s) {
    optionClicked(s, Direction::optS);
}
void optSw_Click(Session& s) {
    optionClicked(s, Direction::optSw);
}
void optW_Click(Session& s) {
    optionClicked(s, Direction::optW);
}
void optNw_Click(Session& s) {
    optionClicked(s, Direction::optNw);
}

}  // namespace frmMainHandlers
