#pragma once
// Everything one run of the main window works with: the module state, the main
// window's own state, and the ports to the platform. Procedures and handlers
// take a Session&.
#include <string>

#include "base/UiPorts.h"
#include "engine/GridPort.h"
#include "engine/MainWindowPort.h"
#include "engine/SquareState.h"

struct Session {
    Session(GridPort& g, MainWindowPort& w, MessageBoxPort& m, MousePointerPort& p)
        : grid(g), win(w), msgBox(m), pointer(p) {}

    modMsCalcs::State st;
    // frmMain's own state: which exchange cell the next grid click sets, and
    // the text of the window's message boxes.
    bool intFlagClk = false;
    std::string strFormMsg;
    // The database file: kx.mdb in the executable's folder unless told otherwise.
    std::string dbFile;

    GridPort& grid;
    MainWindowPort& win;
    MessageBoxPort& msgBox;
    MousePointerPort& pointer;
};
