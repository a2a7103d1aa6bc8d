// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PageNotifier.h"

#include <string>
#include <utility>

#include "ui/ApplicationTitle.h"

namespace pi {

using emscripten::val;

namespace {

val Part(const val& dialog, const char* name) {
    return dialog.call<val>("querySelector", std::string(".") + name);
}

}  // namespace

PageNotifier::PageNotifier(val dialog) : dialog_(std::move(dialog)) {
    Part(dialog_, "title").set("textContent", std::string(kApplicationTitle));
}

void PageNotifier::ShowMessage(std::string_view text, Continuation then) {
    Show(false, text, std::move(then));
}

void PageNotifier::ShowWarning(std::string_view text, Continuation then) {
    Show(true, text, std::move(then));
}

void PageNotifier::Show(bool warning, std::string_view text, Continuation then) {
    then_ = std::move(then);
    // A report quotes what the user typed: it is set as text, never as markup.
    Part(dialog_, "text").set("textContent", std::string(text));
    Part(dialog_, "icon").set("hidden", !warning);
    dialog_.set("className", std::string(warning ? "warning" : "message"));
    // A script may have taken the box out of the document.
    if (!dialog_["isConnected"].as<bool>()) {
        val::global("document")["body"].call<void>("appendChild", dialog_);
    }
    dialog_.call<void>("showModal");
    Part(dialog_, "ok").call<void>("focus");
}

void PageNotifier::Closed() {
    Continuation then = std::move(then_);
    then_ = {};
    if (then) {
        then();
    }
}

}  // namespace pi
