/*
 * Plays the intro as a chain of timed scenes, then fades to the map. Load builds the pictures, the
 * subtitles and an Anim with one phase per PHASE_LENGTHS entry. On each phase change StartPhase
 * sets that scene's starting pan, zoom or cross-fade, and ManageAnim then moves those values each
 * tick so they reach their end values over the phases they span. ManageAnim also runs the delayed
 * card burn, and Draw picks pictures, fades and offsets by the current phase and its ratio. A
 * click, Enter or Space skips to the map, and so does the end of the last phase.
 */
#include "screens/frontdoor/TIntroScreen.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "screens/TScreenTable.h"
#include "toolkit/GameEffects.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"

namespace {

// Indices into backgroundImages, cardImages and characterImages.
enum Background { PANARAMA, GARDEN, DREAM, SUNSET, HOTEL, THEATRE, HALL_EMPTY, HALL_FULL, LOGO };
// Card positions match CARD_FILES and Character positions match CHARACTER_FILES, as Background
// does BACKGROUND_FILES; reordering an array without its enum draws the wrong picture.
enum Card { BELLA_CARD, KING, QUEEN, JACK, CAPTION };
enum Character { BELLA, GODMOTHER, EDMUND };

// Which picture each scene shows is the story's: Ashcombe's church and garden, a moonlit
// party of her dreams, Rosewick Hall at sunset, the sea-side and the theatre of the Season.
const char* const BACKGROUND_FILES[] = {
    "Intro/panarama.jpg",      "backgrounds/bg19.jpg",   "backgrounds/bg10.jpg",
    "backgrounds/bg2.jpg",     "backgrounds/bg5.jpg",    "backgrounds/bg8.jpg",
    "Intro/BallroomEmpty.jpg", "Intro/BallroomFull.jpg", "Intro/Logo on Sky.jpg"};
const char* const CARD_FILES[] = {"Intro/Large Henry Card.png", "Intro/Large King.png",
                                  "Intro/Large Queen.png", "Intro/Large Jack.png",
                                  "Intro/England 1812.png"};
const char* const CHARACTER_FILES[] = {"characters/Bella.png", "characters/LadyRosewick.png",
                                       "characters/Edmund.png"};

// The caption over the panorama: in, held, out (ms from the start).
constexpr float CAPTION_IN = 600, CAPTION_FULL = 2000, CAPTION_HOLD = 7500, CAPTION_OUT = 9000;

// The path is taken relative to the game's image folder, and mid is passed through as given.
std::shared_ptr<TGameImage> Picture(const std::string& file, int mid) {
    return TGameImage::Create(Game->ImagePath + file, -1, mid);
}

// Ms from the start of the intro to the start of a scene (1-based).
int PhaseStartMs(int phase) {
    // Sums the lengths of the phases before phase: phase 1 gives 0, and phase 3 gives the first
    // two lengths. phase must lie between 1 and PHASES + 1 to stay within PHASE_LENGTHS.
    return std::accumulate(TIntroScreen::PHASE_LENGTHS.begin(),
                           TIntroScreen::PHASE_LENGTHS.begin() + (phase - 1), 0);
}

// Ms from the start of the first scene to the end of the last, inclusive.
int SpanMs(int first, int last) {
    // Example: SpanMs(2, 3) is PhaseStartMs(4) - PhaseStartMs(2), which equals the second phase
    // length plus the third.
    return PhaseStartMs(last + 1) - PhaseStartMs(first);
}

// A distance covered evenly over ms, this tick's share.
float PerTick(float distance, int ms) {
    // CalcAnimLength turns the ms into a count of ticks, and Delta scales each tick's share. For
    // instance, 100 units over a time worth 50 ticks at Delta 1 gives 2 per tick, so the value
    // reaches its end as the span ends.
    return distance / Game->CalcAnimLength(static_cast<float>(ms)) * Delta;
}

}  // namespace

TIntroScreen::TIntroScreen() {
    name = "intro";
}

int TIntroScreen::TotalMs() {
    // The whole intro's length in ms, the sum of every phase length.
    return PhaseStartMs(PHASES + 1);
}

// Resets all state so the screen can be shown again. The panorama loads with mid 0, so it is drawn
// from its left edge at -panX, while every other picture is centred for DrawCentred. The first
// phase's start values are set by hand, because otherwise StartPhase runs only on a phase change.
void TIntroScreen::Load() {
    name = "intro";
    Game->MusicLoad("intro.ogg", 0);
    backgroundImages.clear();
    for (const char* file : BACKGROUND_FILES)
        backgroundImages.push_back(Picture(file, backgroundImages.empty() ? 0 : 1));
    cardImages.clear();
    for (const char* file : CARD_FILES) cardImages.push_back(Picture(file, 1));
    characterImages.clear();
    for (const char* file : CHARACTER_FILES) characterImages.push_back(Picture(file, 1));
    subtitles = TSubtitles::Create("IntroSubtitles.txt", VirtualWidth / 2, SUBTITLE_Y,
                                   SUBTITLE_WIDTH, FindGameFont("LargeWhite"), INTRO_FADE_IN_TIME);

    Anim.Clear();
    Anim.Init(PHASE_LENGTHS[0], 1);
    for (int i = 1; i < PHASES; ++i) Anim.AddPhase(PHASE_LENGTHS[static_cast<size_t>(i)]);
    Anim.Start();
    particles.Kill();
    elapsed = 0;
    burnCounter = burnCounterMax = burnDelayCounter = 0;
    burnStarted = 0;
    closed = 0;
    CrossFade.reset();
    StartPhase(PHASE_FADE_IN_PANARAMA);
}

void TIntroScreen::Start() {
    TScreen::Start();
    // Once a run: back on the title, "play" goes by the map.
    Game->IntroShow = 0;
    Game->MusicPlay(0, 0, 0);
    Say("Screen started", name);
    Say("Intro", "started");
    // The skipped ticks run ManageAnim alone, so pans, zooms and phase changes land where they
    // would have been. The loop stops early if the intro ends first, and FadeIn follows the loop.
    if (StartAtMs > 0) {
        // Developer builds look at one scene: the ticks before it run undrawn.
        int ticks = static_cast<int>(Game->CalcAnimLength(static_cast<float>(StartAtMs)));
        for (int i = 0; i < ticks && !closed; ++i) ManageAnim();
        Say("Intro",
            "opened at " + std::to_string(StartAtMs) + " ms, scene " + std::to_string(Phase()));
    }
    Game->FadeIn();
}

// Releases what Load built, with the subtitles through their own Kill, before the base screen's
// Kill runs.
void TIntroScreen::Kill() {
    backgroundImages.clear();
    characterImages.clear();
    cardImages.clear();
    if (subtitles) subtitles->Kill();
    subtitles.reset();
    CrossFade.reset();
    particles.Kill();
    TScreen::Kill();
}

void TIntroScreen::PostFadeOut() {
    // The map and the title after the intro expect the title's music to be playing.
    Game->MusicLoad("title.ogg", 1);
    Game->MusicPlay(0, 0, 0);
}

// Escape closes the intro as skipped and sets the map as the destination, but starts no fade of
// its own.
int TIntroScreen::SetEscDestination() {
    Close(1);
    // The intro leads to the first chapter's map.
    Game->DestinationTScreen = ScreenOrExit(ScreenId::Map);
    return 0;
}

// Once closed, Logic does nothing more, so a second click cannot start a second fade. A skip plays
// the button sound and fades to the map with length 0.
void TIntroScreen::Logic() {
    if (closed) return;
    bool click = Game->Mouse.GetMh();
    bool enter = KeyHit(platform::keys::ENTER);
    bool space = KeyHit(platform::keys::SPACE);
    if (click || enter || space) {
        PlayToolkitSound("Buttonclick");
        Close(1);
        FadeToDestination(0);
        return;
    }
    ManageAnim();
}

// Close only acts once: the first call logs whether the intro was skipped or finished, and later
// calls return at once.
void TIntroScreen::Close(int skipped) {
    if (closed) return;
    closed = 1;
    Say("Intro", skipped ? "skipped" : "finished");
}

void TIntroScreen::FinishAnim() {
    Close(0);
    FadeToDestination(0);
}

void TIntroScreen::FadeToDestination(int lengthMs) {
    FadeTo(ScreenId::Map, lengthMs);
}

// Sets a scene's start values when its phase begins, and ManageAnim moves them on from there.
// Phases count from 1 but PHASE_LENGTHS from 0, hence the - 1, so each cross-fade lasts exactly
// its own phase. Unlisted phases keep the values they inherit.
void TIntroScreen::StartPhase(int phase) {
    switch (phase) {
        case PHASE_FADE_IN_PANARAMA:
            panX = PANARAMA_START_X;
            break;
        case PHASE_FADE_IN_GARDEN:
            zoom = GARDEN_ZOOM_START;
            break;
        case PHASE_FADE_IN_BALLROOM:
            panX = -BALLROOM_PAN;
            break;
        case PHASE_FADE_IN_SUNSET:
            panY = -SUNSET_PAN;
            break;
        case PHASE_FADE_OUT_SUNSET:
            // The burn begins BURN_DELAY_MS into this phase; ManageAnim counts the delay down in
            // ticks.
            burnDelayCounter = Game->CalcAnimLength(BURN_DELAY_MS);
            break;
        case PHASE_FADE_IN_HOTEL:
            zoom = HOTEL_ZOOM_START;
            break;
        case PHASE_CROSS_FADE_THEATRE:
            zoom2 = 1;
            CrossFade = TCrossFade::Create(backgroundImages[THEATRE], backgroundImages[HOTEL],
                                           PHASE_LENGTHS[PHASE_CROSS_FADE_THEATRE - 1]);
            break;
        case PHASE_FADE_IN_EMPTY_BALLROOM:
            zoom = HALL_SCALE_START;
            // Dropping the theatre cross-fade here stops ManageAnim from managing it any further.
            CrossFade.reset();
            break;
        case PHASE_CROSS_FADE_FULL_BALLROOM:
            CrossFade =
                TCrossFade::Create(backgroundImages[HALL_FULL], backgroundImages[HALL_EMPTY],
                                   PHASE_LENGTHS[PHASE_CROSS_FADE_FULL_BALLROOM - 1]);
            break;
        case PHASE_CHARACTER_SLIDES_ON:
            // Bella starts at scale 0, which DrawCompany skips drawing. The two others start
            // CHAR_SLIDE away from their places, one on each side.
            char0zoom = 0;
            char1panX = -CHAR_SLIDE;
            char2panX = CHAR_SLIDE;
            break;
        default:
            break;
    }
}

// elapsed counts ticks, not ms; Draw converts it back for the caption. Each branch below tests a
// range of phases, so the chain relies on the phase numbers running in scene order.
void TIntroScreen::ManageAnim() {
    if (closed) return;
    elapsed += Delta;
    if (subtitles) subtitles->Manage();
    particles.Manage();
    if (CrossFade) CrossFade->Manage();

    const int p = Phase();
    if (p <= PHASE_FADE_OUT_PANARAMA && !backgroundImages.empty()) {
        float travel = static_cast<float>(backgroundImages[PANARAMA]->w - VirtualWidth);
        // Travels from PANARAMA_START_X to the picture's width minus the screen width, so the
        // panorama's right edge meets the screen's right edge as the fade-out ends.
        panX += PerTick(travel - PANARAMA_START_X, SpanMs(1, PHASE_FADE_OUT_PANARAMA));
    } else if (p >= PHASE_FADE_IN_GARDEN && p <= PHASE_FADE_OUT_GARDEN) {
        zoom += PerTick(GARDEN_ZOOM_END - GARDEN_ZOOM_START,
                        SpanMs(PHASE_FADE_IN_GARDEN, PHASE_FADE_OUT_GARDEN));
    } else if (p >= PHASE_FADE_IN_BALLROOM && p <= PHASE_FADE_OUT_BALLROOM) {
        // Moves from -BALLROOM_PAN, set in StartPhase, to +BALLROOM_PAN over the three ballroom
        // phases.
        panX += PerTick(2 * BALLROOM_PAN, SpanMs(PHASE_FADE_IN_BALLROOM, PHASE_FADE_OUT_BALLROOM));
    } else if (p == PHASE_FADE_IN_SUNSET || p == PHASE_PAN_SUNSET) {
        // Moves from -SUNSET_PAN to 0 over the fade-in and the pan; the later sunset phases hold
        // still.
        panY += PerTick(SUNSET_PAN, SpanMs(PHASE_FADE_IN_SUNSET, PHASE_PAN_SUNSET));
    } else if (p >= PHASE_FADE_IN_HOTEL && p <= PHASE_FADE_OUT_THEATRE) {
        // The hotel zoom's rate is sized over the hotel phases through the cross-fade, yet it
        // keeps adding until the theatre's fade-out ends. From the cross-fade on, zoom2 runs from
        // 1 to THEATRE_ZOOM_END.
        zoom += PerTick(HOTEL_ZOOM_END - HOTEL_ZOOM_START,
                        SpanMs(PHASE_FADE_IN_HOTEL, PHASE_CROSS_FADE_THEATRE));
        if (p >= PHASE_CROSS_FADE_THEATRE)
            zoom2 += PerTick(THEATRE_ZOOM_END - 1,
                             SpanMs(PHASE_CROSS_FADE_THEATRE, PHASE_FADE_OUT_THEATRE));
    } else if (p >= PHASE_FADE_IN_EMPTY_BALLROOM && p <= PHASE_FADE_OUT_FULL_BALLROOM) {
        zoom += PerTick(HALL_SCALE_END - HALL_SCALE_START,
                        SpanMs(PHASE_FADE_IN_EMPTY_BALLROOM, PHASE_FADE_OUT_FULL_BALLROOM));
        if (p == PHASE_CHARACTER_SLIDES_ON) {
            // Each value is clamped at its end, so tick rounding cannot overshoot: Bella's scale
            // stops at 1, and the side characters stop at offset 0.
            int ms = PHASE_LENGTHS[PHASE_CHARACTER_SLIDES_ON - 1];
            char0zoom = std::min(1.0f, char0zoom + PerTick(1, ms));
            char1panX = std::min(0.0f, char1panX + PerTick(CHAR_SLIDE, ms));
            char2panX = std::max(0.0f, char2panX - PerTick(CHAR_SLIDE, ms));
        }
    }

    if (burnDelayCounter > 0) {
        burnDelayCounter -= Delta;
        // burnStarted lets the effect start only once, even if the delay counter is set again.
        if (burnDelayCounter <= 0 && !burnStarted) {
            // The flames take Bella's card where it lies, sized to it.
            burnStarted = 1;
            burnCounter = burnCounterMax = Game->CalcAnimLength(BURN_MS);
            // fit is the drawn card's width relative to GAME_CARD_WIDTH, so the flames match the
            // card; a card drawn at twice that width gives fit 2.
            float fit =
                CARD_SCALE * static_cast<float>(cardImages[BELLA_CARD]->w) / GAME_CARD_WIDTH;
            EffectBurningCard(particles, VirtualWidth / 2.0f, CARD_Y, 0, 0.789f * fit,
                              BURN_EFFECT_MS);
            Say("Intro", "the card burns");
        }
    }
    // burnCounter stops at 0, and DrawCards reads burnCounter / burnCounterMax as the share still
    // unburnt.
    if (burnCounter > 0) burnCounter = std::max(0.0f, burnCounter - Delta);

    // A true return marks a phase change. The new phase's start values are set after this tick's
    // movement, so the next tick starts from them. Once the last phase has finished, the intro
    // ends.
    if (Anim.Manage()) {
        if (Anim.Finished) {
            FinishAnim();
            return;
        }
        StartPhase(Phase());
    }
}

// Draws at the screen's centre plus an offset, and skips a missing picture or an alpha at or below
// 0. Alpha above 1 is clamped, and ResetState stops the scale and alpha from carrying over to the
// next draw.
void TIntroScreen::DrawCentred(const std::shared_ptr<TGameImage>& image, float scale, float alpha,
                               float dx, float dy) {
    if (!image || alpha <= 0) return;
    auto& g = *Game->Gfx;
    g.SetBlend(platform::BlendMode::Alpha);
    g.SetAlpha(std::min(1.0f, alpha));
    g.SetScale(scale, scale);
    image->Draw(VirtualWidth / 2.0f + dx, VirtualHeight / 2.0f + dy);
    g.ResetState();
}

// The court cards sit around CARD_Y: the Jack to the left and the King to the right, tilted
// opposite ways, with the Queen above. courtAlpha and cardAlpha fade the court and Bella's card
// separately.
void TIntroScreen::DrawCards(float courtAlpha, float cardAlpha) {
    auto& g = *Game->Gfx;
    struct Place {
        Card card;
        float dx, dy, angle;
    };
    const Place court[] = {{JACK, -COURT_SPREAD, COURT_DROP, -COURT_ANGLE},
                           {KING, COURT_SPREAD, COURT_DROP, COURT_ANGLE},
                           {QUEEN, 0, -2 * COURT_DROP, 0}};
    if (courtAlpha > 0) {
        for (const Place& c : court) {
            g.SetBlend(platform::BlendMode::Alpha);
            g.SetAlpha(std::min(1.0f, courtAlpha));
            g.SetScale(CARD_SCALE, CARD_SCALE);
            g.SetRotation(c.angle);
            cardImages[c.card]->Draw(VirtualWidth / 2.0f + c.dx, CARD_Y + c.dy);
            g.ResetState();
        }
    }
    const auto& card = cardImages[BELLA_CARD];
    if (cardAlpha <= 0 || !card->image) return;
    if (!burnStarted) {
        g.SetAlpha(std::min(1.0f, cardAlpha));
        g.SetScale(CARD_SCALE, CARD_SCALE);
        card->Draw(VirtualWidth / 2.0f, CARD_Y);
        g.ResetState();
        return;
    }
    // What the flames have not reached yet: the card burns from the top down.
    if (burnCounter <= 0 || burnCounterMax <= 0) return;
    float h = static_cast<float>(card->h);
    // cut grows as burnCounter falls. For a card 400 high with half the burn left, cut is 200, and
    // only the lower 200 rows are drawn, taken from row 200 of the picture. When burnCounter
    // reaches 0, nothing is drawn.
    float cut = h * (1 - burnCounter / burnCounterMax);
    g.SetAlpha(std::min(1.0f, cardAlpha));
    g.SetScale(CARD_SCALE, CARD_SCALE);
    g.DrawSubImageRect(*card->image, VirtualWidth / 2.0f, CARD_Y, static_cast<float>(card->w),
                       h - cut, 0, cut, static_cast<float>(card->w), h - cut);
    g.ResetState();
}

// The godmother stands left of centre and Edmund right of it, each offset by its slide, with Bella
// in the middle scaled by char0zoom. A character at scale 0 or less is not drawn.
void TIntroScreen::DrawCompany(float alpha) {
    if (alpha <= 0) return;
    auto& g = *Game->Gfx;
    auto drawAt = [&](Character who, float x, float scale) {
        const auto& image = characterImages[who];
        if (!image || scale <= 0) return;
        g.SetAlpha(std::min(1.0f, alpha));
        g.SetScale(scale, scale);
        image->Draw(x, static_cast<float>(VirtualHeight) - image->h2 * scale);
        g.ResetState();
    };
    const float mid = VirtualWidth / 2.0f;
    drawAt(GODMOTHER, mid - CHAR_SPACING + char1panX, BLEAKLEY_SCALE);
    drawAt(EDMUND, mid + CHAR_SPACING + char2panX, BLEAKLEY_SCALE);
    drawAt(BELLA, mid, BLEAKLEY_SCALE * char0zoom);
}

// t is the ratio through the current phase, held at 1 once Anim has finished so the last frame
// keeps its end state. Fades use t on fade-in phases, 1 - t on fade-out phases and 1 otherwise.
void TIntroScreen::Draw() {
    if (!Game || !Game->Gfx || backgroundImages.empty()) return;
    auto& g = *Game->Gfx;
    g.Cls();
    const int p = Phase();
    const float t = Anim.Finished ? 1.0f : SceneRatio();
    switch (p) {
        case PHASE_FADE_IN_PANARAMA:
        case PHASE_PAN_PANARAMA:
        case PHASE_FADE_OUT_PANARAMA: {
            float alpha = p == PHASE_FADE_IN_PANARAMA    ? t
                          : p == PHASE_FADE_OUT_PANARAMA ? 1 - t
                                                         : 1;
            g.SetAlpha(alpha);
            backgroundImages[PANARAMA]->Draw(-panX, 0);
            g.ResetState();
            // The caption rises from 0 at CAPTION_IN to 1 at CAPTION_FULL and falls from
            // CAPTION_HOLD to 0 at CAPTION_OUT, and the smaller of the two ramps wins. At 1300 ms
            // it is (1300 - 600) / 1400 = 0.5, and at 8250 ms it is (9000 - 8250) / 1500 = 0.5. It
            // is also multiplied by the panorama's fade.
            float ms =
                static_cast<float>(Game->CalcMilliSecsFromFrames(static_cast<float>(elapsed), 1));
            float caption =
                std::min(std::clamp((ms - CAPTION_IN) / (CAPTION_FULL - CAPTION_IN), 0.0f, 1.0f),
                         std::clamp((CAPTION_OUT - ms) / (CAPTION_OUT - CAPTION_HOLD), 0.0f, 1.0f));
            DrawCentred(cardImages[CAPTION], 1, caption * alpha, 0,
                        CAPTION_Y - VirtualHeight / 2.0f);
            break;
        }
        case PHASE_FADE_IN_GARDEN:
        case PHASE_ZOOM_GARDEN:
        case PHASE_FADE_OUT_GARDEN:
            DrawCentred(backgroundImages[GARDEN], zoom,
                        p == PHASE_FADE_IN_GARDEN    ? t
                        : p == PHASE_FADE_OUT_GARDEN ? 1 - t
                                                     : 1);
            break;
        case PHASE_FADE_IN_BALLROOM:
        case PHASE_PAN_BALLROOM:
        case PHASE_FADE_OUT_BALLROOM:
            DrawCentred(backgroundImages[DREAM], BALLROOM_SCALE,
                        p == PHASE_FADE_IN_BALLROOM    ? t
                        : p == PHASE_FADE_OUT_BALLROOM ? 1 - t
                                                       : 1,
                        panX);
            break;
        case PHASE_FADE_IN_SUNSET:
        case PHASE_PAN_SUNSET:
        case PHASE_SUNSET:
        case PHASE_FADE_IN_CARD:
        case PHASE_FADE_OUT_SUNSET: {
            float alpha = p == PHASE_FADE_IN_SUNSET ? t : p == PHASE_FADE_OUT_SUNSET ? 1 - t : 1;
            DrawCentred(backgroundImages[SUNSET], SUNSET_SCALE, alpha, 0, -panY);
            // The court and Bella's card fade in together. As the sunset fades, the court fades
            // with it, while Bella's card stays at full alpha for the burn.
            if (p == PHASE_FADE_IN_CARD) DrawCards(t, t);
            if (p == PHASE_FADE_OUT_SUNSET) DrawCards(1 - t, 1);
            break;
        }
        case PHASE_BURN_CARD:
            // Only Bella's card is drawn, with the court at alpha 0 as it burns from the top.
            DrawCards(0, 1);
            break;
        case PHASE_FADE_IN_HOTEL:
        case PHASE_ZOOM_HOTEL:
            DrawCentred(backgroundImages[HOTEL], zoom, p == PHASE_FADE_IN_HOTEL ? t : 1);
            break;
        case PHASE_CROSS_FADE_THEATRE:
        case PHASE_ZOOM_THEATRE:
        case PHASE_FADE_OUT_THEATRE:
            DrawCentred(backgroundImages[THEATRE], zoom2, p == PHASE_FADE_OUT_THEATRE ? 1 - t : 1);
            // The hotel is laid over the theatre at the cross-fade's ratio and at its own zoom.
            if (p == PHASE_CROSS_FADE_THEATRE && CrossFade)
                DrawCentred(backgroundImages[HOTEL], zoom, CrossFade->Anim.GetRatio());
            break;
        case PHASE_FADE_IN_EMPTY_BALLROOM:
        case PHASE_EMPTY_BALLROOM:
            DrawCentred(backgroundImages[HALL_EMPTY], zoom,
                        p == PHASE_FADE_IN_EMPTY_BALLROOM ? t : 1);
            break;
        case PHASE_CROSS_FADE_FULL_BALLROOM:
            DrawCentred(backgroundImages[HALL_FULL], zoom, 1);
            // The empty hall is laid over the full one at the cross-fade's ratio.
            if (CrossFade)
                DrawCentred(backgroundImages[HALL_EMPTY], zoom, CrossFade->Anim.GetRatio());
            break;
        case PHASE_FULL_BALLROOM:
        case PHASE_CHARACTER_SLIDES_ON:
        case PHASE_FULL_BALLROOM_WITH_COMPANY:
        case PHASE_FADE_OUT_FULL_BALLROOM: {
            float alpha = p == PHASE_FADE_OUT_FULL_BALLROOM ? 1 - t : 1;
            DrawCentred(backgroundImages[HALL_FULL], zoom, alpha);
            // The company shows from the slide-on phase onward and fades out with the hall.
            if (p >= PHASE_CHARACTER_SLIDES_ON) DrawCompany(alpha);
            break;
        }
        case PHASE_LOGO:
            // The logo is fully shown halfway through its phase.
            DrawCentred(backgroundImages[LOGO], 1, std::min(1.0f, t * 2));
            break;
        case PHASE_FADE_LOGO:
            DrawCentred(backgroundImages[LOGO], 1, Anim.Finished ? 0 : 1 - t);
            break;
        default:
            break;
    }
    // Particles, the burn among them, draw over every scene, and the subtitles come last after a
    // state reset.
    particles.Draw();
    g.ResetState();
    if (subtitles) subtitles->Draw();
}
