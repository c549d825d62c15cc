#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cards/TCard.h"
#include "cards/TPlayScreenLink.h"

class TGameScreen;

// A person at the real play screen: clicks and keys go onto the window system's own queue, so
// the frame loop reads them; the cards are checked after every tick of a hand. It stands
// between the cards and the screen while it lives, to count the effects that legitimately
// change the number of cards on the table.
class ScriptedPlayer final : public TPlayScreenLink {
public:
    explicit ScriptedPlayer(TGameScreen& screen);
    ~ScriptedPlayer() override;

    // One logic tick of the frame loop (and whatever drawing the caller wants with it).
    std::function<void()> Frame;

    // Plays chapter-hand to its end, every shop item bought or none; false when it never
    // ended or the cards broke a rule (Violation says which).
    bool PlayHand(int chapter, int hand, bool allShop);
    // Plays every hand of a chapter through the hand-complete panel at a difficulty (1 hard);
    // false when play got stuck.
    bool PlayChapter(int chapter, int hard);
    // What holds the hand up, for a hand that never ends.
    std::string State() const;

    // The first broken rule, with the hand and tick; empty while all is well.
    std::string Violation;
    int actions = 0;
    int ticks = 0;
    int powerupsFired = 0, powerupShots = 0;
    int failedGoalsSeen = 0, panelsShown = 0;

    // --- TPlayScreenLink: passed on to the screen
    void EndHand() override;
    void FlushMouse() override;
    bool EndComboButtonActive() const override;
    void ClickEndCombo() override;
    void StartEffect(TCardEffect effect, const TCard& card) override;
    void SetKeyPointer(bool key) override;
    void UnblockInput() override;
    void SetPowerupPointer(const std::string& image, TPowerupKind kind) override;
    void ClearPowerupPointer() override;
    void DisableUndo() override;
    void PlaySound(const std::string& name, float volume, float pan, float rate) override;

private:
    void Click(int vx, int vy);
    void ClickCard(const TCard& c);
    void Key(int code);
    bool Idle() const;
    // A question on the table waits for an answer.
    bool Asked() const;
    // What a person would do next: a valid card, else bank the combo, else draw, else end.
    void Act();
    // The hand-complete panel as a person answers it.
    void ActOnPanel();
    // Empty when the table holds every card it should, else what is wrong.
    std::string CheckCards();
    int CountOrdinary() const;
    int CountWildcards() const;

    TGameScreen& screen;
    int finished = 0;
    int ordinaryAtStart = 0, wildcardsAtStart = 0;
    int bowCopies = 0, burnt = 0;
    std::set<const TCard*> takenOff;
    std::vector<const TCard*> seen;  // kept between ticks: checked every tick
};
