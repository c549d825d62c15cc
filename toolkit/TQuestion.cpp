/*
 * Keeps one dialog open at a time, with a queue of the dialogs asked after it. Ask opens a dialog
 * at once when none is open, and otherwise queues it. Manage ticks the open dialog until it is no
 * longer Active, then clears the open state, runs the answer, runs afterEach, and opens the next
 * queued dialog unless one was opened meanwhile. Drop and Kill close dialogs without running their
 * answers.
 */
#include "toolkit/TQuestion.h"

#include <utility>

void TQuestion::Ask(const std::string& named, std::shared_ptr<TDialog> shown, Answered answered) {
    if (dialog) {
        waiting.push_back({named, std::move(shown), std::move(answered)});
        return;
    }
    kind = named;
    dialog = std::move(shown);
    then = std::move(answered);
}

bool TQuestion::Has(const std::string& named) const {
    if (dialog && kind == named) return true;
    for (const Waiting& w : waiting)
        if (w.kind == named) return true;
    return false;
}

bool TQuestion::Manage() {
    if (!dialog) return false;
    dialog->Manage();
    if (dialog->Active) return true;
    // Ended first: the answer's code may ask the next question.
    auto closed = std::move(dialog);
    auto answered = std::move(then);
    dialog.reset();
    then = nullptr;
    kind.clear();
    if (answered) answered(closed->CloseResult, *closed);
    if (afterEach) afterEach();
    // A question asked from the answer's code was opened at once, so it goes ahead of those
    // already waiting.
    if (!dialog && !waiting.empty()) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        Ask(next.kind, std::move(next.dialog), std::move(next.then));
    }
    return true;
}

void TQuestion::Draw() const {
    if (dialog) dialog->Draw();
}

void TQuestion::Drop(const std::string& named) {
    std::erase_if(waiting, [&](Waiting& w) {
        if (w.kind != named) return false;
        w.dialog->Kill();
        return true;
    });
    if (!dialog || kind != named) return;
    dialog->Kill();
    dialog.reset();
    then = nullptr;
    kind.clear();
    // Questions of other kinds that were waiting are kept. The first of them opens here without
    // waiting for a Manage tick.
    if (waiting.empty()) return;
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    Ask(next.kind, std::move(next.dialog), std::move(next.then));
}

void TQuestion::Kill() {
    for (Waiting& w : waiting) w.dialog->Kill();
    waiting.clear();
    if (dialog) dialog->Kill();
    dialog.reset();
    then = nullptr;
    kind.clear();
}
