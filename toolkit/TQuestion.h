#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/TDialog.h"

// The one way a screen asks something: a dialog shown over it until the player answers, then
// the answer handed to the code that asked. Asynchronous, as every dialog here: the owner
// manages and draws it in its own loop, in place of its interactive parts. One question at a
// time: one asked while another is open waits its turn; the answer's code may ask the next.
class TQuestion {
public:
    // The dialog's close result (1 OK or Yes, -1 No or Cancel) and the dialog itself (a typed
    // name, a choice).
    using Answered = std::function<void(int answer, TDialog& dialog)>;

    // Shows dialog as the question named kind (for the logs and the tests), or after the
    // questions before it; then runs when it is answered.
    void Ask(const std::string& kind, std::shared_ptr<TDialog> dialog, Answered then = nullptr);
    // One tick of the open question: true while one is open (it takes the tick). When its
    // dialog closes, the question ends before then runs, and afterEach (the owner's buttons
    // forgetting their clicks) runs last.
    bool Manage();
    void Draw() const;
    // Gone without an answer, with those waiting.
    void Kill();
    // The question of that kind, open or waiting, gone without an answer; the next in turn
    // opens.
    void Drop(const std::string& named);

    bool Open() const { return dialog != nullptr; }
    // Whether a question of that kind is open or waiting.
    bool Has(const std::string& named) const;
    const std::string& Kind() const { return kind; }
    // The open question's dialog as D when it is the kind named, else nullptr.
    template <class D>
    D* Asking(const std::string& named) const {
        return kind == named ? dynamic_cast<D*>(dialog.get()) : nullptr;
    }

    // Runs after every answer (once the answer's code has run).
    std::function<void()> afterEach;

private:
    struct Waiting {
        std::string kind;
        std::shared_ptr<TDialog> dialog;
        Answered then;
    };
    std::shared_ptr<TDialog> dialog;
    Answered then;
    std::string kind;
    std::deque<Waiting> waiting;
};
