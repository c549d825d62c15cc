/*
 * Binds the cards' and the progression's link sets to the live game objects, reports whether every
 * link is bound, and turns a mid-hand exit into an abandoned hand.
 */
#include "screens/GameWiring.h"

#include "cards/TCardLinks.h"
#include "cards/THUDPowerup.h"
#include "framework/TGame.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "progression/TSteamAchievementList.h"
#include "screens/play/TGameScreen.h"
#include "screens/play/TTutorial.h"

void WireGame(TGameScreen& screen) {
    // CreateAll runs only while Cupid() is still empty, so a second WireGame call makes no second
    // set of powerups.
    if (!THUDPowerup::Cupid()) THUDPowerup::CreateAll();
    CardLinks.Screen.Wire(screen);
    // With no Player or SaveData yet, those links are skipped here.
    if (Player) CardLinks.Player.Wire(*Player);
    if (SaveData) CardLinks.Progress.Wire(*SaveData);
    CardLinks.Tips.Wire(Tutorial);
    ProgressLinks.Screen.Wire(screen);
    ProgressLinks.Achievements.WireFallback();
}

void WireAchievements(TSteamAchievementList& list) {
    ProgressLinks.Achievements.Wire(list);
}

int LeaveDuringPlay() {
    // The dynamic_cast yields null for any screen but the play screen, and a missing Game is
    // treated the same, so nothing is abandoned then.
    if (auto* play = dynamic_cast<TGameScreen*>(Game ? Game->CurrentTScreen : nullptr))
        play->AbandonHand();
    return 0;
}

bool GameFullyWired() {
    return CardLinks.AllWired() && ProgressLinks.AllWired();
}
