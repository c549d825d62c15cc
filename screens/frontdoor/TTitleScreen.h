#pragma once

#include <memory>
#include <string>

#include "framework/TScreen.h"
#include "toolkit/TDialogTextInput.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMenu.h"
#include "toolkit/TPlayerManager.h"
#include "toolkit/TQuestion.h"

class TBitmapFont;
class TGameImage;

// The first screen the player meets: Rosewick Hall at dusk with its small goings-on (clouds,
// a lady waving, a crow, red eyes in the hedge, a swaying oak, lightning, creaks and wind),
// the logo, a welcome naming the player, and the buttons to play, change player, open the
// options and leave. It asks a first player's name and difficulty, and asks whether to resume
// a chapter left half played.
class TTitleScreen : public TScreen {
public:
    static constexpr float CLOUD_SPEED = 0.1f;  // pixels per tick
    // Where the moving parts sit on the painted scene.
    static constexpr float TREE_X = 110, TREE_Y = 768;
    static constexpr int TREE_HANDLE_X = 210, TREE_HANDLE_Y = 632;
    static constexpr float EYES_X = 252, EYES_Y = 620;
    static constexpr float CROW_X = 862, CROW_Y = 362;
    static constexpr float HAND_X = 745, HAND_Y = 565;
    static constexpr int HAND_HANDLE_X = 22, HAND_HANDLE_Y = 78;
    static constexpr float PLAY_Y = 418;
    static constexpr float WELCOME_Y = 636;
    // Options and achievements stand one above the other between "Play" and the welcome line.
    static constexpr int OPTIONS_FROM_BOTTOM = 260, ACHIEVEMENTS_FROM_BOTTOM = 203;

    TTitleScreen();

    float cloudsX = 0;
    std::string CurrentName;
    // The question open over the title: a first player's name, then their difficulty ("name",
    // "difficulty"), the players ("players"), leaving ("exit"), resuming a chapter ("resume").
    TQuestion question;
    std::shared_ptr<TBitmapFont> LabelFont;
    std::string NewName;
    float radius = 100.0f;
    std::shared_ptr<TBitmapFont> WelcomeFont;
    std::shared_ptr<TLabel> Welcome;
    float WelcomeFontScale = 0.8f;
    float x = 0, y = 0;
    int FirstTimeShown = 0;
    std::shared_ptr<TGameImage> ForegroundImage, sky, clouds;
    std::shared_ptr<TGameImage> hand;
    float handTimer = -2.0f, handAngle = 0;
    std::shared_ptr<TGameImage> lightning, eyesBlink, trTree;
    float treeAngle = 0;
    // The moving parts as drawn: the oak's sway, the lady's wave and the lightning's timer.
    struct Moment {
        float sway = 0, wave = 0, flash = -1;
    } drawn;
    float creakTimer = 200, windTimer = 200;  // ticks
    std::shared_ptr<TGameImage> crowRight, crowLeft, crowBlink, crowCaw, logo;
    float crowBlinkTimer = -0.5f, crowLookTimer = -1.0f, crowCawTimer = -2.5f;
    int crowChance = 100;
    float lightningTimer = -0.75f;
    int lightningChance = 10;
    int lightningX = 0, lightningFlip = 0;
    float redEyeBlinkTimer = -2.0f;
    std::shared_ptr<TMenu> Buttons;

    // Leaves the game through the exit screen.
    void Close();
    void CreateLightning(int centred);
    void DrawWelcome();
    // The current player made ready for play.
    void GameStart();
    // The pictures, sounds, buttons and fonts; firstTime asks a first player's name.
    void LoadSpecial(int firstTime, int startMusic);
    void ManageAnimations();
    // The timers, the clouds and, when the clouds step a pixel, what is drawn.
    void MoveScene();
    void PromptForName();
    // Normal or hard, asked of a first player before the player is made.
    void AskDifficulty();
    // Resume the chapter left half played, or start it afresh.
    void AskResume();
    void SetupPrompt();
    void SetupWelcome();
    void ShowGameScreen();
    void ShowPlayerManager();
    void StartClose();
    // True while any dialog is open over the title.
    bool DialogOpen() const { return question.Open(); }
    // The open question's dialog, when it is that question.
    TDialogTextInput* EnterName() const { return question.Asking<TDialogTextInput>("name"); }
    TDialogYesNo* DifficultyDialog() const { return question.Asking<TDialogYesNo>("difficulty"); }
    TPlayerManager* PlayerManager() const { return question.Asking<TPlayerManager>("players"); }
    TDialogYesNo* ExitDialog() const { return question.Asking<TDialogYesNo>("exit"); }
    TDialogYesNo* ResumeDialog() const { return question.Asking<TDialogYesNo>("resume"); }

    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    void PostFadeIn() override;
    int SetEscDestination() override;

private:
    void PlaySound(const std::string& name, float volume, float pan, float pitch = 1.0f);
    void DrawScene();
    void DrawPart(const std::shared_ptr<TGameImage>& image, float px, float py, float angle = 0,
                  float scaleX = 1);
    int loaded = 0;
};
