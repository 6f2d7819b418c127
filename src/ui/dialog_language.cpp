/*
 * Installs Qt's Chinese translations of its own dialog texts at most once per process. The loaded
 * translator is kept in a static, so later calls return true at once.
 */
#include "ui/dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "i18n/language.h"

namespace zelqor {

bool install_dialog_translations() {
    static QTranslator* installed = nullptr;
    if (installed) return true;
    if (language_in_use() != Language::Chinese) return false;  // Qt's own texts are English
    // The translator is parented to the application so it lives as long as the application does.
    // It is deleted if loading fails and installed stays null, so a later call tries again.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace zelqor
