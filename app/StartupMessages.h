// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Holds back Qt's messages while the application object connects to the
// window system. When no display can be opened, Qt ends the program with a
// fatal message that advises reinstalling it; instead the program says in
// one line what happened and how to start it, and exits with status 1. Once
// the connection stands, the messages held back go out as usual.
class StartupMessages {
  public:
    StartupMessages();
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // The line printed on standard error when no display could be opened.
    static const char* const kNoDisplay;

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    struct Held {
        QtMsgType type;
        QString category;
        QString text;
    };
    static std::vector<Held> held_;
    QtMessageHandler previous_;
};
