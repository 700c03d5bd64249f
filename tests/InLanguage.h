// SPDX-License-Identifier: MIT
// The program's translations for one language, installed as start-up installs them, for
// the life of one test; after it the program speaks English again.
#pragma once

#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtGlobal>

class InLanguage {
public:
    explicit InLanguage(const QByteArray &language)
    {
        qputenv("LANGUAGE", language);
        qputenv("LANG", "en_US.UTF-8");
        InstallTranslations();
    }
    ~InLanguage()
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        qunsetenv("LANGUAGE");
        qunsetenv("LANG");
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
};
