/*
 * Gives every reading page the same frame. The constructor stores the default way back, and Open
 * or ReturnTo sets a one-shot override. Each tick, Logic runs FadingLogic. While a fade runs, only
 * the buttons' glow is managed; otherwise the buttons, the page's own PageLogic and then OK,
 * AlsoLeaves or Escape, any of which calls Close. Close resolves the destination, clears the
 * override and fades there. Start tells the game to leave Escape to the page, logs the opening and
 * fades in.
 */
#include "screens/pages/TPageScreen.h"

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "platform/Keys.h"
#include "screens/TScreenTable.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitText.h"

TPageScreen::TPageScreen(const std::string& screenName, const char* whoSays, ScreenId back)
    : who(whoSays), defaultReturn(back), returnTo(back) {
    name = screenName;
}

void TPageScreen::Open(ScreenId page, ScreenId back) {
    // The override is set only when the target is found as a TPageScreen. The fade to it happens
    // either way.
    if (auto* screen = FindScreen<TPageScreen>(page)) screen->ReturnTo(back);
    FadeTo(page);
}

void TPageScreen::ReturnTo(ScreenId back) {
    returnTo = back;
    returnSet = true;
}

std::shared_ptr<TButton> TPageScreen::MakeButtons(float okY, int gap) {
    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, gap);
    Buttons->SetShadow(0, 0, 0, 0);
    auto ok = AddMenuButton(*Buttons, "ok", "Button OK", 96, 1.0f, 0, 0, "OK");
    // With OKButton set, Enter works like a click on OK.
    ok->OKButton = 1;
    ok->CentreX(okY);
    // Menu is set to the same menu, so the base screen works with these buttons too.
    Menu = Buttons;
    return ok;
}

void TPageScreen::Start() {
    TScreen::Start();
    // The page reads Escape itself: it goes back as OK does.
    Game->IgnoreEscapeKey = 1;
    Say(who, "opened" + OpenedNote());
    Game->FadeIn();
}

void TPageScreen::Kill() {
    Buttons.reset();
    TScreen::Kill();
}

TScreen* TPageScreen::Return() const {
    return ScreenOrExit(returnSet ? returnTo : defaultReturn);
}

int TPageScreen::SetEscDestination() {
    // Escape is pointed at the same screen Close would choose.
    Game->DestinationTScreen = Return();
    return 0;
}

void TPageScreen::Close() {
    TScreen* back = Return();
    // Clearing the flag makes the override last one visit: the next opening without ReturnTo goes
    // back to the default.
    returnSet = false;
    Say(who, "closed for " + (back ? back->name : std::string("none")));
    if (back) Game->FadeTo(back);
}

void TPageScreen::DrawHeader(const std::string& key, float y) {
    auto font = FindGameFont("Header");
    if (!font || !Game->Gfx) return;
    Game->Gfx->SetColor(255, 236, 196);
    font->Draw(ToolkitText(key), VirtualWidth / 2.0, y, 1, 0, 1, 1, 0, 1);
    Game->Gfx->SetColor(255, 255, 255);
}

void TPageScreen::Logic() {
    FadingLogic();
    // During a fade only the glow is kept up: no clicks, keys or page logic are processed.
    if (Game->Fading()) {
        if (Buttons) Buttons->ManageFixedGlowOnly();
        return;
    }
    if (Buttons) Buttons->Manage(0, 0);
    PageLogic();
    if (Game->Fading()) return;  // the page's own tick may have left
    const bool ok = Buttons && Buttons->Clicked("ok");
    if (ok || AlsoLeaves() || KeyHit(platform::keys::ESCAPE)) Close();
}
