#pragma once
// The per-step error trap: run one step; on a run-time error show the common
// error report (nothing for 3021), put the pointer back to the default when the
// procedure had set the busy one, and let the procedure go on. Returns false
// when the step failed, so a procedure can stop where going on would only
// repeat the failure.
#include <string>
#include <utility>

#include "base/RuntimeError.h"
#include "engine/Session.h"

// Where the report's text is composed: the module's strMsg or the window's strFormMsg.
enum class MsgText { Module, Form };

inline void reportError(Session& s, MsgText where, const RuntimeError& e) {
    if (e.number() == err::NoCurrentRecord) return;
    std::string& text = where == MsgText::Module ? s.st.strMsg : s.strFormMsg;
    text = errorReportText(e);
    s.msgBox.show(text);
}

template <class Step>
bool trap(Session& s, MsgText where, bool resetPointer, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const RuntimeError& e) {
        reportError(s, where, e);
        if (resetPointer) s.pointer.set(pointer::Default);
        return false;
    }
}
