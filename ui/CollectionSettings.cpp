#include "ui/CollectionSettings.h"

#include <QSettings>

namespace collectionSettings {
namespace {

// An INI file in the user's configuration folder (tests point QSettings'
// user path at a folder of their own).
class Settings : public QSettings {
  public:
    Settings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kolvane"),
                    QStringLiteral("Kolvane Vellumar")) {}
};

const char* const kCopiesKey = "collection/copiesUpToSymmetry";

}  // namespace

bool copiesUpToSymmetry() {
    return Settings().value(QLatin1String(kCopiesKey), false).toBool();
}

void setCopiesUpToSymmetry(bool on) {
    Settings s;
    s.setValue(QLatin1String(kCopiesKey), on);
    s.sync();
}

}  // namespace collectionSettings
