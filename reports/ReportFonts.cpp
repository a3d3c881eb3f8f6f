#include "reports/ReportFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace reportFonts {

namespace {

QFont firstInstalled(std::initializer_list<const char*> families, QFont fallback, double points) {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : families) {
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) {
            fallback = QFont(QLatin1String(family));
            break;
        }
    }
    fallback.setPointSizeF(points);
    return fallback;
}

}  // namespace

QFont boxFont() {
    QFont font = firstInstalled({"Courier New", "Liberation Mono"},
                                QFontDatabase::systemFont(QFontDatabase::FixedFont), 12);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

}  // namespace reportFonts
