#include "reports/QtClock.h"

#include <QDateTime>
#include <QLocale>

std::string QtClock::shortDate() const {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string QtClock::timeText() const {
    // The long format with seconds, without the time zone some locales add to it.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed()).toStdString();
}
