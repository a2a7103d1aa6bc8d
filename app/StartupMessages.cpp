// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupMessages.h"

#include <cstdio>
#include <cstdlib>

const char* const StartupMessages::kNoDisplay = PI_NAME
    ": no display could be opened. Start the program from a desktop session; "
    "for a test without a screen, set QT_QPA_PLATFORM=offscreen.";

std::vector<StartupMessages::Held> StartupMessages::held_;

StartupMessages::StartupMessages() : previous_(qInstallMessageHandler(&StartupMessages::Handle)) {}

// The previous handler goes back first, so qt_message_output hands the held messages to it and not
// to Handle, which would append to held_ while this loop walks it.
StartupMessages::~StartupMessages() {
    qInstallMessageHandler(previous_);
    for (const Held& message : held_) {
        // QMessageLogContext stores just the pointer, so these bytes must stay alive until
        // qt_message_output has returned.
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}

void StartupMessages::Handle(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message while connecting: no platform plugin could
        // start. Qt would abort next.
        std::fprintf(stderr, "%s\n", kNoDisplay);
        std::fflush(stderr);
        // _Exit runs no destructors and no exit handlers and need not flush streams, hence the
        // fflush before it.
        std::_Exit(EXIT_FAILURE);
    }
    // Category and text are stored as strings of their own, since the context's pointers need not
    // outlive this call.
    held_.push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
}
