#pragma once
// The one error trap of every procedure: run one step; on a run-time error
// hand it to the procedure's report and let the procedure go on. Returns false
// when the step failed, so a procedure can stop where going on would only
// repeat the failure. What a report does (where its text goes, whether the
// pointer comes back first) is the caller's; showErrorReport is the common one.
#include <string>
#include <utility>

#include "base/RuntimeError.h"
#include "base/UiPorts.h"

template <class Step, class Report>
bool trapError(Step&& step, Report&& report) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const RuntimeError& e) {
        std::forward<Report>(report)(e);
        return false;
    }
}

// The common error report: nothing for 3021 (no current record is no
// failure); else "Error: N - description" into `text`, shown in one box.
inline void showErrorReport(std::string& text, MessageBoxPort& box, const RuntimeError& e) {
    if (e.number() == err::NoCurrentRecord) return;
    text = errorReportText(e);
    box.show(text);
}
