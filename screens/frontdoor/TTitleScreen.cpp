/*
 * Runs the title screen: a painted scene that moves on its own, with a menu and a dialog queue for
 * naming, choosing and leaving. LoadSpecial loads the pictures and builds the buttons, and Kill
 * drops them and clears loaded so the next Load builds them again. Each tick, Logic moves the
 * scene through MoveScene and ManageAnimations. While a question is open or a fade is running, it
 * handles nothing else; otherwise it reacts to button clicks and keys. Draw paints the scene and
 * reads only the values in drawn for the tree, the hand and the flash. Those values change only
 * when the clouds step a whole pixel, so the moving parts share one new frame. Play goes from
 * GameStart to ShowGameScreen, with AskResume first when a chapter is under way.
 */
#include "screens/frontdoor/TTitleScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cards/ShopItemID.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "framework/TRandom.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "progression/ShopItem.h"
#include "progression/TGameState.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "progression/TSteamAchievementList.h"
#include "screens/TScreenTable.h"
#include "screens/frontdoor/PlayerSelection.h"
#include "screens/pages/TPageScreen.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"

namespace {

constexpr float DEG_PER_RAD = 57.29578f;
constexpr float LIGHTNING_LENGTH = 0.8f;  // seconds
constexpr int MAX_CHAPTER = 20;

std::shared_ptr<TGameImage> Picture(const std::string& file) {
    return TGameImage::Create(Game->ImagePath + "TitleScreen/" + file, -1, 0);
}

// What the title did, a line each, for the window checks and bug reports.

}  // namespace

TTitleScreen::TTitleScreen() {
    name = "title";
}

// firstTime makes Start ask for a name once. startMusic is 0 when the caller keeps the music that
// is already playing.
void TTitleScreen::LoadSpecial(int firstTime, int startMusic) {
    name = "title";
    FirstTimeShown = firstTime;
    if (startMusic) {
        Game->MusicLoad("title.ogg", 1);
        Game->MusicPlay(0, 0, 0);
    }
    logo = Picture("logo.png");
    ForegroundImage = Picture("foreground.png");
    sky = Picture("sky.jpg");
    clouds = Picture("clouds.png");
    lightning = Picture("lightning.png");
    trTree = Picture("tree.png");
    // The tree and the hand get their own handles, set by the TREE_HANDLE and HAND_HANDLE
    // constants, because DrawScene rotates them.
    trTree->image->SetHandle(TREE_HANDLE_X, TREE_HANDLE_Y);
    eyesBlink = Picture("eyes.png");
    crowRight = Picture("crow.png");
    crowLeft = Picture("crowLeft.png");
    crowBlink = Picture("crowBlink.png");
    crowCaw = Picture("crowCaw.png");
    hand = Picture("hand.png");
    hand->image->SetHandle(HAND_HANDLE_X, HAND_HANDLE_Y);

    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Buttons->SetShadow(1, 3, 3, 0.4f);
    auto play = AddMenuButton(*Buttons, "play", "Button Play", 108, 0.7f, 0, 0);
    play->CentreX(PLAY_Y);
    play->OKButton = 1;
    play->OKButtonUseSpace = 0;
    play->SetupCaptionDown(TColor::Create(42, 0, 0), 1.0f, 1, 2);
    auto change = AddMenuButton(*Buttons, "changeplayer", "Button Change Player", 168, 0.68f, 0, 0);
    change->CentreX(static_cast<float>(VirtualHeight - 88));
    auto options = AddMenuButton(*Buttons, "titleoptions", "Button Options", 130, 0.8f, 0, 0);
    options->CentreX(static_cast<float>(VirtualHeight - OPTIONS_FROM_BOTTOM));
    // The achievements sit on the same plaque as the options, just under them.
    auto achievements = AddMenuButton(*Buttons, "achievements", "Button Achievements", 150, 0.72f,
                                      0, 0, "titleoptions");
    achievements->CentreX(static_cast<float>(VirtualHeight - ACHIEVEMENTS_FROM_BOTTOM));
    auto exit = AddMenuButton(*Buttons, "exit", "Button Exit", 46, 0.8f, 0, 0);
    exit->MoveTo(static_cast<float>(VirtualWidth - exit->w - 25),
                 static_cast<float>(VirtualHeight - 96));
    Menu = Buttons;
    // Runs after each answered question, so no button keeps a hover or press state from the dialog
    // that just closed.
    question.afterEach = [this] {
        if (Buttons) Buttons->ClearStates();
    };

    WelcomeFont = FindGameFont("GUIFont");
    LabelFont = FindGameFont("GUIFont");
    loaded = 1;
}

void TTitleScreen::Load() {
    if (!loaded) LoadSpecial(0, 1);
}

// The prompt is shown before FadeIn, so the name dialog is already there as the screen appears.
void TTitleScreen::Start() {
    TScreen::Start();
    // Escape opens the exit dialog here rather than leaving at once.
    Game->IgnoreEscapeKey = 1;
    creakTimer = windTimer = 200;
    Say("Screen started", name);
    SetupWelcome();
    if (FirstTimeShown) {
        FirstTimeShown = 0;
        PromptForName();
    }
    Game->FadeIn();
}

// All the animation timers start again here. With lightningTimer at -5 and lightningChance at 10,
// ManageAnimations can strike the first centred flash almost at once; crowChance at 100 makes an
// early caw likely.
void TTitleScreen::PostFadeIn() {
    lightningTimer = -5.0f;
    drawn.flash = lightningTimer;
    lightningChance = 10;
    crowCawTimer = -2.5f;
    crowChance = 100;
    creakTimer = 200;
    windTimer = 200;
}

int TTitleScreen::SetEscDestination() {
    // Only reached when the title does not read Escape itself (during a fade).
    Game->DestinationTScreen = Game->ExitScreen.get();
    return 0;
}

void TTitleScreen::Kill() {
    question.Kill();
    for (auto* i : {&ForegroundImage, &sky, &clouds, &hand, &lightning, &eyesBlink, &trTree,
                    &crowRight, &crowLeft, &crowBlink, &crowCaw, &logo})
        i->reset();
    Welcome.reset();
    Buttons.reset();
    TScreen::Kill();
    loaded = 0;
}

// Does nothing when a profile is already chosen.
void TTitleScreen::PromptForName() {
    if (Game->CurrentProfile) return;
    // Players there but none chosen (the settings named nobody they know): they pick.
    if (Game->ProfileFolderInUse())
        ShowPlayerManager();
    else
        SetupPrompt();
}

void TTitleScreen::SetupPrompt() {
    Say("Title", "asking a name");
    // Only an answer of 1 goes on to the difficulty; NewName is still taken from the text box for
    // any answer.
    question.Ask("name", CreateEnterNameDialog(""), [this](int answer, TDialog& dialog) {
        NewName = static_cast<TDialogTextInput&>(dialog).TextInput.Text;
        Game->FlushKeysAndMouse();
        // The difficulty is asked before the player is made: it goes into the new record.
        if (answer == 1) AskDifficulty();
    });
}

void TTitleScreen::AskDifficulty() {
    Say("Title", "asking the difficulty");
    question.Ask("difficulty", CreateChooseDifficultyDialog(), [this](int answer, TDialog&) {
        if (answer == 1)
            TGameState::SetRelaxedMode();
        else
            TGameState::SetTimedMode();
        // SelectPlayer makes the record only after the mode is set, so the new record holds the
        // chosen difficulty.
        if (SelectPlayer(NewName)) Say("Title", "player " + NewName);
        NewName.clear();
        SetupWelcome();
        Game->FlushKeysAndMouse();
    });
}

void TTitleScreen::SetupWelcome() {
    Welcome.reset();
    if (!Game->CurrentProfile || Game->ProfileName.empty()) return;
    Welcome = TLabel::CreateSpecial(GameText.FindString("Welcome") + " " + Game->ProfileName,
                                    static_cast<float>(VirtualWidth) / 2, WELCOME_Y, 1, 0, 1,
                                    WelcomeFont);
    Welcome->Color = TColor::Create(246, 238, 220);
    Welcome->Scale = WelcomeFontScale;
    // Fits the greeting within 600 pixels, so a long name shrinks it instead of overflowing.
    Welcome->AutoScale(600);
}

void TTitleScreen::DrawWelcome() {
    if (!Welcome) return;
    auto& g = *Game->Gfx;
    g.SetColor(0, 0, 0);
    g.SetAlpha(0.6f);
    // Draws a 60% black copy of the label 2 pixels down and right as a shadow, then the label
    // itself on top.
    Welcome->Draw(2, 2, 0);
    g.SetAlpha(1);
    Welcome->Draw(0, 0, 1);
    g.SetColor(255, 255, 255);
}

void TTitleScreen::ShowPlayerManager() {
    CurrentName = Game->ProfileName;
    Say("Title", "player manager");
    auto players = CreatePlayerManager();
    // Picking a player and creating one both go through SelectPlayer.
    players->CreateProfileFunc = [](const std::string& n) { return SelectPlayer(n); };
    players->LoadProfileUserWrapper = [](const std::string& n) { return SelectPlayer(n); };
    players->DeleteProfileUserFunction = TSteamAchievementList::RemoveFiles;
    players->EnterNamePromptFunc = [](int) {
        Say("Title", "asking a name");
        return CreateEnterNameDialog("");
    };
    players->NewPlayerQuestionFunc = [] {
        Say("Title", "asking the difficulty");
        return CreateChooseDifficultyDialog();
    };
    // The same mapping as AskDifficulty: 1 is relaxed, any other answer is timed.
    players->NewPlayerAnswerFunc = [](int answer) {
        if (answer == 1)
            TGameState::SetRelaxedMode();
        else
            TGameState::SetTimedMode();
    };
    question.Ask("players", players, [this](int, TDialog&) {
        SetupWelcome();
        Say("Title", "player " + Game->ProfileName);
        CurrentName.clear();
    });
}

void TTitleScreen::StartClose() {
    Say("Title", "exit question");
    question.Ask("exit", CreateExitDialog(), [this](int answer, TDialog&) {
        if (answer == 1) Close();
    });
}

void TTitleScreen::Close() {
    Game->FadeTo(Game->ExitScreen.get());
}

// Loads the player from the chosen profile; a stored chapter above MAX_CHAPTER goes back to 1.
void TTitleScreen::GameStart() {
    if (!Player || !SaveData) return;
    if (Game->CurrentProfile) Player->ReadProfile(Game->CurrentProfile.get(), 0);
    if (Player->Level > MAX_CHAPTER) Player->Level = 1;
}

void TTitleScreen::ShowGameScreen() {
    if (Player && SaveData) {
        // Players who have already unlocked later content get SHOP_FAN1, and then SHOP_CUPID,
        // marked as bought.
        if (Player->Unlocked > 1 && !SaveData->IsPurchased(SHOP_FAN1)) {
            SaveData->SetShopItemStatus(SHOP_FAN1, ShopItem::PURCHASED);
            Say("Auto fan1 purchase");
        }
        if (Player->Unlocked > 2 && !SaveData->IsPurchased(SHOP_CUPID)) {
            SaveData->SetShopItemStatus(SHOP_CUPID, ShopItem::PURCHASED);
            Say("Auto cupid purchase");
        }
    }
    // A save with two or more hands played resumes play. Otherwise chapter 1 goes to the intro
    // when it is turned on, and every other case goes to the map.
    ScreenId next = ScreenId::Map;
    if (SaveData && SaveData->hand >= 2)
        next = ScreenId::Play;
    else if (Player && Player->Level == 1 && Game->IntroShow)
        next = ScreenId::Intro;
    TScreen* screen = Screens().Find(next);
    Say("Title", "leaving for " + (screen ? screen->name : std::string("nothing")));
    FadeTo(next);
}

void TTitleScreen::MoveScene() {
    ManageAnimations();
    // cloudsX keeps its fraction between ticks; only its whole pixel is compared and drawn.
    const float before = std::floor(cloudsX);
    cloudsX += CLOUD_SPEED * Delta;
    // Wrapping by one screen width matches the two cloud copies drawn one width apart, so the loop
    // has no seam.
    if (cloudsX >= VirtualWidth) cloudsX -= VirtualWidth;
    // The other moving parts move on when the clouds step a pixel, so they all share one new
    // frame instead of each asking for its own.
    if (std::floor(cloudsX) != before) {
        drawn.sway = treeAngle;
        // handAngle grows by 180 per second over the 2-second wave, and doubling it gives two full
        // swings of up to 22 degrees; at handAngle 45 the sine is 1 and the hand leans 22.
        drawn.wave = handTimer > 0 ? 22 * std::sin(2 * handAngle / DEG_PER_RAD) : 0;
        drawn.flash = lightningTimer;
    }
}

void TTitleScreen::Logic() {
    MoveScene();
    // While a dialog is open or a fade runs, only the buttons' glow moves and no click is read.
    if (question.Manage() || Game->Fading()) {
        Buttons->ManageFixedGlowOnly();
        return;
    }
    Buttons->Manage(0, 0);
    if (Buttons->Clicked("changeplayer")) {
        ShowPlayerManager();
    } else if (Buttons->Clicked("play")) {
        // With no profile chosen, Play asks for a name instead of starting.
        if (!Game->CurrentProfile) {
            PromptForName();
            return;
        }
        GameStart();
        // Fewer than two hands played starts straight away; more asks whether to resume.
        if (!SaveData || SaveData->hand < 2) {
            ShowGameScreen();
        } else {
            AskResume();
        }
    } else if (Buttons->Clicked("titleoptions")) {
        TPageScreen::Open(ScreenId::Options, ScreenId::Title);
    } else if (Buttons->Clicked("achievements")) {
        TPageScreen::Open(ScreenId::Achievements, ScreenId::Title);
    } else if (Buttons->Clicked("help") || KeyHit(platform::keys::KEY_A + ('H' - 'A'))) {
        TPageScreen::Open(ScreenId::Instructions, ScreenId::Title);
    } else if (KeyHit(platform::keys::ESCAPE)) {
        // The simulated click gives the exit button's feedback before the question opens.
        if (auto exit = Buttons->FindButton("exit")) exit->SimulateClick();
        StartClose();
    } else if (Buttons->Clicked("exit")) {
        StartClose();
    }
}

void TTitleScreen::AskResume() {
    Say("Title", "resume question");
    auto dialog = CreateResumeChapterDialog(Player ? Player->Level : 1);
    // Escape keeps the chapter as it is rather than starting it afresh.
    dialog->EscapeIsNo = 0;
    question.Ask("resume", dialog, [this](int answer, TDialog&) {
        // Only -1 restarts the chapter; any other answer, Escape included, keeps the hands played.
        if (answer == -1 && SaveData) {
            // A fresh start of the chapter: the hands already played count no more.
            SaveData->hand = 1;
            if (Game->CurrentProfile) Game->CurrentProfile->Save();
        }
        ShowGameScreen();
    });
}

void TTitleScreen::PlaySound(const std::string& soundName, float volume, float pan, float pitch) {
    auto sound = SoundBank.Find(soundName);
    if (!sound || !Game->Channels) return;
    // The pitch is changed only for this play and restored after it, so the bank's sound keeps its
    // own pitch for the next play.
    float oldPitch = sound->pitch;
    sound->pitch = oldPitch * pitch;
    Game->Channels->PlayGameSound(*sound, nullptr, volume, pan);
    sound->pitch = oldPitch;
}

void TTitleScreen::CreateLightning(int centred) {
    lightningTimer = LIGHTNING_LENGTH;
    int lw = lightning ? lightning->w : 200;
    if (centred) {
        lightningX = VirtualWidth / 2 - 100;
        lightningFlip = 0;
    } else {
        // Ranges from one bolt width off the left edge to one bolt width short of the right edge.
        lightningX = EffectsRandom.Rand(-lw, VirtualWidth - lw);
        lightningFlip = EffectsRandom.Rand(0, 100) < 50 ? 1 : 0;
    }
    // Maps the bolt's right edge to a pan from -1 to 1. x = -lw gives a ratio of 0 and a pan of
    // -1, full left; x = VirtualWidth - lw gives 1, full right.
    float pan = std::clamp(static_cast<float>(lw + lightningX) / static_cast<float>(VirtualWidth),
                           0.0f, 1.0f) *
                    2 -
                1;
    PlaySound("lightning", 0.5f, pan, 1 + EffectsRandom.RndFloat(-0.1f, 0.1f));
}

void TTitleScreen::ManageAnimations() {
    // The elapsed time in seconds: the tick length in ms scaled by Delta. creakTimer and windTimer
    // instead count Delta directly.
    float s = Game->FixedRateLogic.MS / 1000.0f * Delta;
    // The lady waves now and then.
    handTimer -= s;
    if (handTimer > 0) {
        handAngle += 180 * s;
    } else if (handTimer <= -4 && EffectsRandom.Rand(0, 5000) < 10) {
        handTimer = 2.0f;
        handAngle = 0;
    }
    // The crow blinks, looks round and, rarely, caws.
    crowBlinkTimer -= s;
    crowLookTimer -= s;
    crowCawTimer -= s;
    // The crow acts only once every state has been idle for a while. The caw is tested first, the
    // blink second and the look last.
    if (crowBlinkTimer <= -2 && crowLookTimer <= -2 && crowCawTimer <= -3) {
        if (EffectsRandom.Rand(0, crowChance) <= 9) {
            // After the first caw, crowChance goes up to 4000, so later caws are rare.
            crowChance = 4000;
            crowCawTimer = 0.5f;
            PlaySound("crow", 0.8f, 0.5f);
        } else if (EffectsRandom.Rand(0, 2000) <= 9) {
            crowBlinkTimer = 0.2f;
        } else if (EffectsRandom.Rand(0, 3000) < 10) {
            crowLookTimer = 2.0f;
        }
    }
    // The first flash comes almost at once and in the middle; later ones are rare.
    lightningTimer -= s;
    if (lightningTimer <= -5 && EffectsRandom.Rand(0, lightningChance) < 10) {
        // Only the first flash, while the chance is still 10, is centred; after that the chance is
        // 5000.
        CreateLightning(lightningChance == 10);
        lightningChance = 5000;
    }
    redEyeBlinkTimer -= s;
    if (redEyeBlinkTimer <= -3 && EffectsRandom.Rand(0, 10000) < 10) redEyeBlinkTimer = 0.5f;
    treeAngle += 5 * s;
    creakTimer -= Delta;
    if (creakTimer <= 0) {
        PlaySound("creak", 0.75f, 0.8f);
        creakTimer = static_cast<float>(EffectsRandom.Rand(1500, 2000));
    }
    windTimer -= Delta;
    if (windTimer <= 0) {
        PlaySound("wind", 1.0f, 0, 1 + EffectsRandom.RndFloat(-0.2f, 0.2f));
        windTimer = static_cast<float>(EffectsRandom.Rand(1500, 2000));
    }
}

void TTitleScreen::DrawPart(const std::shared_ptr<TGameImage>& image, float px, float py,
                            float angle, float scaleX) {
    if (!image) return;
    auto& g = *Game->Gfx;
    g.SetRotation(angle);
    g.SetScale(scaleX, 1);
    image->Draw(px, py);
    g.SetRotation(0);
    g.SetScale(1, 1);
}

void TTitleScreen::DrawScene() {
    auto& g = *Game->Gfx;
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    g.SetBlend(platform::BlendMode::Solid);
    DrawPart(sky, 0, 0);
    g.SetBlend(platform::BlendMode::Alpha);
    if (drawn.flash > 0) {
        // Two strokes: a bright one, a short dark gap, a fading one.
        float t = LIGHTNING_LENGTH - drawn.flash;
        // t is the time since the strike. Up to 0.12 s it is full brightness, up to 0.2 s a dark
        // gap at 0.15, and after that it fades with the remaining time. At flash 0.4 the bolt is
        // at 0.5 alpha and the screen wash at 0.11.
        float a = t < 0.12f ? 1.0f : t < 0.2f ? 0.15f : drawn.flash / LIGHTNING_LENGTH;
        g.SetAlpha(0.22f * a);
        g.DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
        g.SetAlpha(a);
        if (lightningFlip)
            DrawPart(lightning, static_cast<float>(lightningX + lightning->w), 0, 0, -1);
        else
            DrawPart(lightning, static_cast<float>(lightningX), 0);
        g.SetAlpha(1);
    }
    const float cloudsLeft = std::floor(cloudsX);
    DrawPart(clouds, cloudsLeft, 0);
    DrawPart(clouds, cloudsLeft - VirtualWidth, 0);
    DrawPart(ForegroundImage, 0, 0);
    DrawPart(trTree, TREE_X, TREE_Y, 1.5f * std::sin(drawn.sway * 0.25f));
    if (redEyeBlinkTimer <= 0) {
        // A slow, faint throb so they catch the eye, in steps too small to see: a new shade
        // every frame would redraw the frame every frame.
        const float throb = std::round(8 * std::sin(drawn.sway * 0.6f)) / 8;
        g.SetAlpha(0.75f + 0.25f * throb);
        DrawPart(eyesBlink, EYES_X, EYES_Y);
        g.SetAlpha(1);
    }
    // The caw outranks the blink, and the blink outranks the look.
    const auto& crow = crowCawTimer > 0     ? crowCaw
                       : crowBlinkTimer > 0 ? crowBlink
                       : crowLookTimer > 0  ? crowLeft
                                            : crowRight;
    DrawPart(crow, CROW_X, CROW_Y);
    DrawPart(hand, HAND_X, HAND_Y, drawn.wave);
}

void TTitleScreen::Draw() {
    if (!Game->Gfx) return;
    auto& g = *Game->Gfx;
    DrawScene();
    Buttons->Draw(0, 0);
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    DrawPart(logo, 0, 0);
    if (LabelFont) {
        // The notice and the version, small, with a soft shadow.
        std::string notice = GameText.FindString("Title Notice");
        std::string version = "V" + AppVersion;
        g.SetScale(0.55f, 0.55f);
        // The first pass draws a black shadow 1 pixel down and right at 0.6 alpha; the second pass
        // draws the light text over it.
        for (int pass = 0; pass < 2; ++pass) {
            float d = pass == 0 ? 1.0f : 0.0f;
            if (pass == 0) {
                g.SetColor(0, 0, 0);
                g.SetAlpha(0.6f);
            } else {
                g.SetColor(236, 226, 206);
                g.SetAlpha(1);
            }
            LabelFont->Draw(notice, VirtualWidth / 2.0 + d, VirtualHeight - 14.0 + d, 1, 0, 1, 1, 0,
                            1);
            LabelFont->Draw(version, VirtualWidth - 6.0 + d, VirtualHeight - 14.0 + d, 0, 1, 1, 1,
                            0, 1);
        }
        g.SetScale(1, 1);
        g.SetColor(255, 255, 255);
        g.SetAlpha(1);
    }
    DrawWelcome();
    // The dialog is drawn last, so it sits over the whole title.
    question.Draw();
}
