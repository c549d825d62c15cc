#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/TScreen.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TCrossFade.h"
#include "toolkit/TParticleList.h"
#include "toolkit/TSubtitles.h"

class TGameImage;

// The opening picture-book before the first chapter: Ashcombe and the road to Rosewick Hall,
// Bella's garden, her dream of a ball, the letter at sunset and the card that burns, the
// Season ahead, the shut ballroom waking and its company, then the logo; subtitles tell the
// story underneath. A click, Enter or Space skips to the destination, as the end does.
class TIntroScreen : public TScreen {
public:
    enum Phase {
        PHASE_FADE_IN_PANARAMA = 1,
        PHASE_PAN_PANARAMA,
        PHASE_FADE_OUT_PANARAMA,
        PHASE_BLACK,
        PHASE_FADE_IN_GARDEN,
        PHASE_ZOOM_GARDEN,
        PHASE_FADE_OUT_GARDEN,
        PHASE_FADE_IN_BALLROOM,
        PHASE_PAN_BALLROOM,
        PHASE_FADE_OUT_BALLROOM,
        PHASE_FADE_IN_SUNSET,
        PHASE_PAN_SUNSET,
        PHASE_SUNSET,
        PHASE_FADE_IN_CARD,
        PHASE_FADE_OUT_SUNSET,
        PHASE_BURN_CARD,
        PHASE_FADE_IN_HOTEL,
        PHASE_ZOOM_HOTEL,
        PHASE_CROSS_FADE_THEATRE,
        PHASE_ZOOM_THEATRE,
        PHASE_FADE_OUT_THEATRE,
        PHASE_FADE_IN_EMPTY_BALLROOM,
        PHASE_EMPTY_BALLROOM,
        PHASE_CROSS_FADE_FULL_BALLROOM,
        PHASE_FULL_BALLROOM,
        PHASE_CHARACTER_SLIDES_ON,
        PHASE_FULL_BALLROOM_WITH_COMPANY,
        PHASE_FADE_OUT_FULL_BALLROOM,
        PHASE_BLACK_BEFORE_LOGO,
        PHASE_LOGO,
        PHASE_FADE_LOGO,
    };
    static constexpr int PHASES = PHASE_FADE_LOGO;
    // Each scene's length in ms, scene 1 first.
    static constexpr std::array<int, PHASES> PHASE_LENGTHS = {
        1500, 19000, 1000, 500,  500,  5000, 500,  1500, 3500, 500, 1500,
        1500, 4500,  3000, 1500, 1000, 250,  5500, 250,  7500, 500, 500,
        3000, 2000,  1000, 2000, 2000, 2000, 1500, 2000, 1000};
    static constexpr int INTRO_FADE_IN_TIME = 1150;  // each subtitle's fade-in, ms
    static constexpr int BURN_DELAY_MS = 750;        // into the sunset's fade-out
    static constexpr int BURN_MS = 880;
    static constexpr int BURN_EFFECT_MS = 1000;

    // Layout: the subtitles sit under the middle; pictures are drawn centred on the screen.
    static constexpr int SUBTITLE_Y = 628;
    static constexpr int SUBTITLE_WIDTH = 860;
    static constexpr float PANARAMA_START_X = 0;  // left edge of the view in the panorama
    static constexpr float CAPTION_Y = 150;
    static constexpr float GARDEN_ZOOM_START = 1.0f, GARDEN_ZOOM_END = 1.18f;
    static constexpr float BALLROOM_SCALE = 1.16f;  // the moonlit garden, panned sideways
    static constexpr float BALLROOM_PAN = 70;       // pixels either side of the middle
    static constexpr float SUNSET_SCALE = 1.1f;
    static constexpr float SUNSET_PAN = 38;  // the view sinks from the sky to the hall
    static constexpr float CARD_SCALE = 0.78f;
    static constexpr float CARD_Y = 330;
    static constexpr float COURT_SPREAD = 150, COURT_ANGLE = 14, COURT_DROP = 22;
    static constexpr float GAME_CARD_WIDTH = 158;  // a card on the table, for the burn's size
    static constexpr float HOTEL_ZOOM_START = 1.0f, HOTEL_ZOOM_END = 1.12f;
    static constexpr float THEATRE_ZOOM_END = 1.3f;
    static constexpr float HALL_SCALE_START = 0.8f, HALL_SCALE_END = 0.9f;  // the ballrooms
    static constexpr float BLEAKLEY_SCALE = 0.8f;  // the company's portraits
    static constexpr float CHAR_SPACING = 300;     // the sides' distance from the middle
    static constexpr float CHAR_SLIDE = 560;       // how far off the sides start

    TIntroScreen();

    TAnimation Anim;
    std::shared_ptr<TCrossFade> CrossFade;
    float panX = 0, panY = 0, zoom = 1, zoom2 = 1;
    float char0zoom = 0, char1panX = 0, char2panX = 0;
    float burnCounter = 0, burnCounterMax = 0, burnDelayCounter = 0;
    // Panorama, garden, dream, sunset, hotel, theatre, empty and full ballroom, logo.
    std::vector<std::shared_ptr<TGameImage>> backgroundImages;
    // Bella, Lady Rosewick, Edmund.
    std::vector<std::shared_ptr<TGameImage>> characterImages;
    // Bella's card, the King, the Queen, the Jack, the caption.
    std::vector<std::shared_ptr<TGameImage>> cardImages;
    std::shared_ptr<TSubtitles> subtitles;
    TParticleList particles;
    double elapsed = 0;  // ticks since the start
    int burnStarted = 0;

    // Developer builds: the intro opens this far in (ms), for looking at one scene.
    int StartAtMs = 0;

    // The current scene, 1 to PHASES (PHASES once it has ended).
    int Phase() const { return Anim.CurrentPhase + 1; }
    // The whole length in ms.
    static int TotalMs();

    void Load() override;
    void Start() override;
    void Logic() override;
    void Draw() override;
    void Kill() override;
    void PostFadeOut() override;
    int SetEscDestination() override;

    void ManageAnim();
    void FinishAnim();
    void FadeToDestination(int lengthMs);
    // Ends the intro at once (1 = by the player).
    void Close(int skipped);

private:
    void StartPhase(int phase);
    void DrawCentred(const std::shared_ptr<TGameImage>& image, float scale, float alpha,
                     float dx = 0, float dy = 0);
    void DrawCards(float courtAlpha, float cardAlpha);
    void DrawCompany(float alpha);
    float SceneRatio() const { return Anim.GetRatioInv(); }
    int closed = 0;
};
