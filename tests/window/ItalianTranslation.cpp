// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the suites that compare the window's texts with Italian ones:
// each runs with the translation an Italian locale gets, installed as soon as
// its application object exists.
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "window/Translation.h"

namespace {

void InstallItalian() {
    if (!pi::InstallTranslation(QLocale(QLocale::Italian, QLocale::Italy))) {
        std::fputs("the Italian translation is not embedded\n", stderr);
        std::exit(1);
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallItalian)
