/*
 * Runs the chapter map. Load fetches the pictures, fonts, buttons and the two difficulty boxes.
 * Start centres the view on the current chapter's dot and starts a vertical slide-in. Logic then
 * scrolls the map near the screen edges, tracks the dot under the mouse and handles clicks.
 * Choosing an open chapter, by its dot or by start, Space or Enter, sets the zoom going. From then
 * on Logic only advances the zoom, growing the map and dots towards the chosen dot, and fades to
 * the play screen when it ends. Coords, ScrollX/ScrollY, Scale and Level are shared by the logic
 * and the drawing.
 */
#include "screens/mapshop/TMapScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "screens/TScreenTable.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitSound.h"

namespace {

// Where each chapter's dot sits on the painted map.
constexpr TMapScreen::Point DOTS[TMapScreen::CHAPTERS] = {
    {131, 340}, {148, 211}, {275, 164}, {469, 171}, {660, 126}, {853, 207}, {862, 346},
    {830, 462}, {901, 564}, {777, 588}, {649, 589}, {592, 497}, {678, 344}, {544, 336},
    {558, 223}, {440, 365}, {419, 550}, {261, 491}, {305, 330}, {208, 345}};
// The hovered test is a 40-pixel square with the upper edges excluded: a dot at screen x 300
// answers for mouse x 280 to 299 and 300 to 319.
constexpr float DOT_REACH = 20;  // pixels either side of a dot that count as over it
constexpr float PI = 3.14159265f;
constexpr float BOTTOM_PANEL_Y = 658;

std::shared_ptr<TGameImage> Picture(const std::string& file, int mid) {
    return TGameImage::Create(Game->ImagePath + file, -1, mid);
}

}  // namespace

TMapScreen::TMapScreen() {
    name = "map";
}

// False when no screen came before this one.
bool TMapScreen::FromScreen(const char* screenName) const {
    return Game->LastTScreen && Game->LastTScreen->name == screenName;
}

// Without a background, which is the case after Kill, the map is taken to be one screen in size,
// so clamping leaves no room to scroll.
int TMapScreen::MapWidth() const {
    return Background ? Background->w : VirtualWidth;
}

int TMapScreen::MapHeight() const {
    return Background ? Background->h : VirtualHeight;
}

void TMapScreen::Load() {
    name = "map";
    // The title, the intro and the shop already play the title music.
    if (!FromScreen("title") && !FromScreen("intro") && !FromScreen("shop"))
        Game->MusicLoad("title.ogg", 1);
    Background = Picture("Backgrounds/MapBackground.jpg", 0);
    GoldBox = Picture("MapScreen/GoldPanel.png", 0);
    // The dots, the top panel and the sounds were loaded with everything else.
    CurrentLevel = ImageBank.Find("MapDotCurrent");
    Locked = ImageBank.Find("MapDotInactive");
    Unlocked = ImageBank.Find("MapDot");
    UnlockedMO = ImageBank.Find("MapDotMO");
    TopPanel = ImageBank.Find("TopPanel");
    BottomPanel = Picture("MapScreen/BottomPanel.png", 0);
    PanelFont = FindGameFont("GUIFont");
    HeaderFont = FindGameFont("Header");

    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Buttons->SetShadow(1, 3, 3, 0.4f);
    AddMenuButton(*Buttons, "back", "Button Back", 110, 0.8f, 8, 6, "ButtonTopLeftDec");
    auto start =
        AddMenuButton(*Buttons, "start", "Button Play", 110, 0.8f, 0, 6, "ButtonTopRightDec");
    start->MoveTo(static_cast<float>(VirtualWidth - start->w - 8), 6);
    start->SetFixedGlowOnMO(0.35f, 0.004f, 0);
    auto shop = AddMenuButton(*Buttons, "shop", "button shop", 100, 0.8f, 18, 468, "ShopButton");
    shop->SoundsWhenDisabled = 0;
    Menu = Buttons;

    // Only a saved timer of exactly 1 shows Hard. Any other value, or no save data, shows Normal.
    // The two boxes always start as opposites.
    int hard = SaveData && SaveData->timer == 1 ? 1 : 0;
    auto box = [](float bx, int state) {
        auto b = TCheckBox::Create(Picture("MapScreen/CheckBox.png", 0),
                                   Picture("MapScreen/CheckBoxMO.png", 0),
                                   Picture("MapScreen/CheckMark.png", 0), bx, CHECKBOX_Y, state);
        b->SetSounds("buttonclick", "buttonMO");
        return b;
    };
    NormalCheckBox = box(CHECKBOX1_X, hard ? 0 : 1);
    HardCheckBox = box(CHECKBOX2_X, hard);
    // Coords must hold the dot positions before Start indexes them with Level.
    CreateCoords();
    FillCoords();
    Zoom.Init(10);
    Glow.Init(0, 180, 1.0f, 1);
    Glow2.Init(0, 180, 0.5f, 0);
}

void TMapScreen::CreateCoords() {
    Coords.fill({});
}

void TMapScreen::FillCoords() {
    for (int i = 0; i < CHAPTERS; ++i) Coords[static_cast<size_t>(i)] = DOTS[i];
}

void TMapScreen::Start() {
    TScreen::Start();
    if (!FromScreen("title") && !FromScreen("intro") && !FromScreen("shop"))
        Game->MusicPlay(0, 0, 0);
    Say("Screen started", name);
    // Clamped to 1..CHAPTERS so that Coords[Level - 1] stays in range whatever the saved level
    // holds. Without a player, chapter 1 is used.
    Level = Player ? std::clamp(Player->Level, 1, CHAPTERS) : 1;
    // LastMOIndex names the chapter on the bottom panel, so it starts on the current one.
    LastMOIndex = Level - 1;
    MOIndex = -1;
    ClickedIndex = -1;
    ZoomIn = 1;
    zoomDone = false;
    Scale = 1;
    dotScale = defaultDotScale;
    // LevelSelected disables both buttons. A new start needs them clickable again.
    if (auto start = Buttons->FindButton("start")) start->Disabled = 0;
    if (auto back = Buttons->FindButton("back")) back->Disabled = 0;
    SetClampAndPosition();
    if (FromScreen("shop") && Game->CurrentProfile) {
        Say("Saving backup profile");
        Game->CurrentProfile->Backup();
    }
    // One pass of Logic before the fade sets the slide-in and scroll position, so the first frame
    // drawn is already in place.
    Logic();
    Game->FadeIn();
}

void TMapScreen::PostFadeIn() {
    // Only a long upward slide, the same case that got the 750 timing in SetClampAndPosition,
    // plays the slide sound.
    if (SlideInYDist < -300) {
        if (auto s = SoundBank.Find("SlideDown"); s && Game->Channels)
            Game->Channels->PlayGameSound(*s, nullptr, 0.75f);
    }
}

void TMapScreen::Kill() {
    for (auto* i : {&Background, &GoldBox, &CurrentLevel, &Locked, &Unlocked, &UnlockedMO,
                    &BottomPanel, &TopPanel})
        i->reset();
    NormalCheckBox.reset();
    HardCheckBox.reset();
    Buttons.reset();
    TScreen::Kill();
}

int TMapScreen::SetEscDestination() {
    Game->DestinationTScreen = ScreenOrExit(ScreenId::Title);
    return 0;
}

void TMapScreen::SetClampAndPosition() {
    // With a screen 768 high and a map 1200 high, a dot at Y 171 gives max(384 - 171, 768 - 1200)
    // = 213, which ClampScrollPosition later holds to 0. A dot at Y 900 gives max(-516, -432) =
    // -432.
    const Point& dot = Coords[static_cast<size_t>(Level - 1)];
    ScrollX = VirtualWidth / 2.0f - dot.X;
    SlideInYDist =
        std::max(VirtualHeight / 2.0f - dot.Y, static_cast<float>(VirtualHeight - MapHeight()));
    // A slide of more than 300 pixels upward gets the longer timing.
    SlideIn.Init(SlideInYDist > -300 ? 300 : 750);
    SlideIn.Start();
    // The slide-in starts from the top of the map. Logic then carries ScrollY towards
    // SlideInYDist.
    ScrollY = 0;
    CalcScrollYMin();
    ClampScrollPosition();
}

// ScrollYMin is the highest ScrollY allowed once the slide-in is over. It lets the topmost
// unlocked dot come down to no more than Y_SCROLL_PAD below the middle of the screen. Chapter 1's
// dot is always counted, because top starts from it.
void TMapScreen::CalcScrollYMin() {
    int unlocked = Player ? std::clamp(Player->Unlocked, 1, CHAPTERS) : 1;
    float top = Coords[0].Y;
    for (int i = 0; i < unlocked; ++i) top = std::min(top, Coords[static_cast<size_t>(i)].Y);
    ScrollYMin = static_cast<int>(VirtualHeight / 2.0f - top + Y_SCROLL_PAD);
}

// ScrollX stays between min(0, screen width - map width) and 0, so a map narrower than the screen
// stays pinned at 0. The ScrollYMin cap is skipped during the slide-in so the slide is not cut
// short. The map bounds are applied last and win over it.
void TMapScreen::ClampScrollPosition() {
    ScrollX = std::clamp(ScrollX, static_cast<float>(std::min(0, VirtualWidth - MapWidth())), 0.0f);
    if (!SlideIn.Active) ScrollY = std::min(ScrollY, static_cast<float>(ScrollYMin));
    ScrollY =
        std::clamp(ScrollY, static_cast<float>(std::min(0, VirtualHeight - MapHeight())), 0.0f);
}

int TMapScreen::CheckSpecialLevel(int /*index*/) const {
    return 0;
}

// Speed grows from 0 at the band's inner edge to 2 * Delta at the screen edge. Example: mouse x 15
// with EDGE 60 adds (45 / 60) * 2 = 1.5 * Delta, moving the map right. Vertical scrolling waits
// until the slide-in has finished.
void TMapScreen::EdgeScroll() {
    const float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
    const float w = static_cast<float>(VirtualWidth), h = static_cast<float>(VirtualHeight);
    if (mx < EDGE) ScrollX += (EDGE - mx) / EDGE * 2 * Delta;
    if (mx > w - EDGE) ScrollX -= (EDGE - (w - mx)) / EDGE * 2 * Delta;
    if (!SlideIn.Active) {
        if (my < EDGE) ScrollY += (EDGE - my) / EDGE * 2 * Delta;
        if (my > h - EDGE) ScrollY -= (EDGE - (h - my)) / EDGE * 2 * Delta;
    }
    ClampScrollPosition();
}

// Dot positions here are unscaled, since Scale is 1 outside the zoom. The first dot in Coords
// order that holds the mouse wins, through the break. A locked dot is still hovered, but a click
// on it only plays InvalidClick. The start button's glow and Glow restart only when the mouse
// moves onto a different open dot, compared with wasOver from the frame before. With no dot
// hovered, LastMOIndex falls back to the current chapter.
void TMapScreen::CheckLevelDots() {
    const float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
    const int unlocked = Player ? Player->Unlocked : 1;
    MOIndex = -1;
    for (int i = 0; i < CHAPTERS; ++i) {
        const Point& c = Coords[static_cast<size_t>(i)];
        float sx = c.X + ScrollX, sy = c.Y + ScrollY + YOffset;
        float reach = CheckSpecialLevel(i) ? 25.0f : DOT_REACH;
        if (mx < sx - reach || mx >= sx + reach || my < sy - reach || my >= sy + reach) continue;
        MOIndex = LastMOIndex = i;
        if (wasOver != i && i + 1 <= unlocked) {
            if (auto start = Buttons->FindButton("start")) start->FixedGlowOnMOActivate();
            Glow.Reset();
        }
        if (Game->Mouse.GetMh(true)) {
            if (i + 1 > unlocked) {
                PlayToolkitSound("InvalidClick");
            } else {
                ClickedIndex = i;
                LevelSelected(i + 1);
            }
        }
        break;
    }
    if (MOIndex < 0) LastMOIndex = Level - 1;
    wasOver = MOIndex;
}

// The zoom eases from the scroll position saved in LastX/LastY, truncated to whole pixels. Setting
// ZoomIn to 0 makes Zooming true, so Logic stops taking input. The choice and the reset to hand 1
// are written to the profile at once. Both buttons are disabled so they cannot be used mid-zoom.
void TMapScreen::LevelSelected(int chapter) {
    Zoom.Init(ZOOM_MS);
    Zoom.Start();
    ZoomIn = 0;
    LastX = static_cast<int>(ScrollX);
    LastY = static_cast<int>(ScrollY);
    Level = chapter;
    if (Player && SaveData) {
        // A chosen chapter always starts at its first hand; the highest reached stays.
        Player->Level = chapter;
        SaveData->hand = 1;
        Player->WriteProfile(Game->CurrentProfile.get());
    }
    for (const char* b : {"start", "back"})
        if (auto button = Buttons->FindButton(b)) button->Disabled = 1;
    PlayToolkitSound("ZoomIn");
    Say("Map", "chapter " + std::to_string(chapter) + " chosen");
}

// Scale eases from 1 to 2 on a sine curve. Halfway through the zoom, 1 + sin(pi / 4) gives 1.707,
// and dots grow in step with the map.
void TMapScreen::CalcScale() {
    Scale = 1 + std::sin(PI / 2 * ZoomRatio());
    dotScale = defaultDotScale * Scale;
}

void TMapScreen::CalcScrollCoords() {
    // From where the view was towards the chosen dot in the middle of the screen, twice as big.
    float r = std::sin(PI / 2 * ZoomRatio());
    const Point& dot = Coords[static_cast<size_t>(Level - 1)];
    // With a screen 1024 wide and a dot at X 469, the end point is 512 - 938 = -426, which puts
    // the dot, drawn at twice its position, at the middle.
    float endX = VirtualWidth / 2.0f - dot.X * 2;
    float endY = VirtualHeight / 2.0f - (dot.Y + YOffset) * 2;
    ScrollX = LastX + (endX - LastX) * r;
    ScrollY = LastY + (endY - LastY) * r;
    // The grown map still covers the screen: a dot near its edge stops short of the middle.
    ScrollX = std::clamp(ScrollX, std::min(0.0f, VirtualWidth - MapWidth() * Scale), 0.0f);
    ScrollY = std::clamp(ScrollY, std::min(0.0f, VirtualHeight - MapHeight() * Scale), 0.0f);
}

// Both boxes are set from one value, so exactly one of them is ever ticked.
void TMapScreen::SetDifficulty(int hard) {
    if (SaveData) SaveData->timer = hard;
    if (NormalCheckBox) NormalCheckBox->state = hard ? 0 : 1;
    if (HardCheckBox) HardCheckBox->state = hard;
}

void TMapScreen::ChooseDifficulty(int hard) {
    SetDifficulty(hard);
    // The player's choice is kept at once, not when the map is left.
    if (Game->CurrentProfile) Game->CurrentProfile->Save();
    Say("Map", hard ? "difficulty hard" : "difficulty normal");
}

void TMapScreen::Close() {
    if (Game->CurrentProfile) Game->CurrentProfile->Save();
    FadeTo(ScreenId::Title);
}

// Angle wraps at 360 and drives the pulse of the current chapter's dot. The slide-in keeps running
// even while a fade is on.
void TMapScreen::Logic() {
    Angle += Delta;
    if (Angle >= 360) Angle -= 360;
    Glow.Manage();
    Glow2.Manage();
    if (SlideIn.Active) {
        SlideIn.Manage();
        ScrollY = SlideInYDist * SlideIn.GetRatioSine();
        // Once the slide has ended, ScrollY is set to its exact end value rather than the last
        // eased step.
        if (!SlideIn.Active) ScrollY = SlideInYDist;
        ClampScrollPosition();
    }
    if (Game->Fading()) {
        Buttons->ManageFixedGlowOnly();
        return;
    }
    if (Zooming()) {
        Buttons->ManageFixedGlowOnly();
        Zoom.Manage();
        CalcScale();
        CalcScrollCoords();
        // zoomDone makes FadeTo happen only once, even though Logic keeps running through the
        // fade.
        if (!Zoom.Active && !zoomDone) {
            zoomDone = true;
            FadeTo(ScreenId::Play);
        }
        return;
    }
    Buttons->Manage(0, 0);
    // When a box's Logic returns true, its new state decides the difficulty. Unticking Normal
    // therefore picks Hard, and unticking Hard picks Normal.
    if (NormalCheckBox && NormalCheckBox->Logic()) ChooseDifficulty(NormalCheckBox->state ? 0 : 1);
    if (HardCheckBox && HardCheckBox->Logic()) ChooseDifficulty(HardCheckBox->state);
    EdgeScroll();
    CheckLevelDots();
    // A dot clicked this frame has already started the zoom. Returning here keeps the start checks
    // below from choosing a second time.
    if (Zooming()) return;
    if (Buttons->Clicked("start") || KeyHit(platform::keys::SPACE) ||
        KeyHit(platform::keys::ENTER)) {
        if (auto start = Buttons->FindButton("start")) start->SimulateClick();
        // Start replays the current chapter, which is Level, not the one under the mouse.
        LevelSelected(Level);
    } else if (Buttons->Clicked("back") || KeyHit(platform::keys::ESCAPE)) {
        Close();
    } else if (Buttons->Clicked("shop")) {
        if (Game->CurrentProfile) Game->CurrentProfile->Save();
        FadeTo(ScreenId::Shop);
    }
}

// The picture is chosen in order: locked, then current, then hovered, then plain. Positions are
// multiplied by Scale so the dots follow the growing background during the zoom.
void TMapScreen::DrawDot(int index, int onTop) {
    const Point& c = Coords[static_cast<size_t>(index)];
    const int unlocked = Player ? Player->Unlocked : 1;
    const bool open = index + 1 <= unlocked;
    const bool selected = index + 1 == Level;
    const bool over = index == MOIndex;
    const auto& image = !open ? Locked : selected ? CurrentLevel : over ? UnlockedMO : Unlocked;
    if (!image) return;
    auto& g = *Game->Gfx;
    float x = ScrollX + c.X * Scale, y = ScrollY + (c.Y + YOffset) * Scale;
    float s = dotScale * 1.1f;
    // The current dot pulses by plus or minus 0.1 around 1.1 * dotScale, at twice Angle's rate,
    // but only in the pass that draws it on top.
    if (onTop && selected) s = dotScale * 1.1f + 0.1f * std::sin(2 * Angle * PI / 180);
    g.SetScale(s, s);
    g.SetAlpha(1);
    image->Draw(x, y);
    // The hover glow is a second copy of the dot, drawn additively at 1.2 scale, with alpha
    // sin(Glow) / 5 + 0.1.
    if (over && open) {
        g.SetBlend(platform::BlendMode::Light);
        g.SetAlpha(std::sin(Glow.Counter * PI / 180) / 5 + 0.1f);
        g.SetScale(dotScale * 1.2f, dotScale * 1.2f);
        image->Draw(x, y);
        g.SetBlend(platform::BlendMode::Alpha);
        g.SetAlpha(1);
    }
    g.SetScale(1, 1);
}

// The current chapter is drawn last so it sits above its neighbours.
void TMapScreen::DrawLevels() {
    for (int i = 0; i < CHAPTERS; ++i)
        if (i + 1 != Level) DrawDot(i, 0);
    DrawDot(Level - 1, 1);
}

void TMapScreen::Draw() {
    if (!Game->Gfx) return;
    auto& g = *Game->Gfx;
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    g.SetBlend(platform::BlendMode::Solid);
    if (Background) {
        g.SetScale(Scale, Scale);
        Background->Draw(ScrollX, ScrollY);
        g.SetScale(1, 1);
    }
    g.SetBlend(platform::BlendMode::Alpha);
    DrawLevels();
    // During the zoom only the map and the dots are drawn. The panels, text, boxes and buttons are
    // left out.
    if (Zooming()) return;  // the chosen place fills the view

    if (TopPanel) TopPanel->Draw(0, 0);
    if (BottomPanel) BottomPanel->Draw(0, BOTTOM_PANEL_Y);
    if (HeaderFont) {
        g.SetColor(246, 238, 220);
        g.SetScale(0.6f, 0.6f);
        HeaderFont->Draw(GameText.FindString("Map Header"), VirtualWidth / 2.0, 30, 1, 0, 1, 1, 0,
                         1);
        g.SetScale(1, 1);
    }
    if (GoldBox) {
        float gx = VirtualWidth - GoldBox->w - 12.0f, gy = 64;
        GoldBox->Draw(gx, gy);
        if (PanelFont && SaveData) {
            g.SetColor(255, 226, 140);
            PanelFont->Draw(std::to_string(SaveData->GoldAvailable()), gx + GoldBox->w * 0.6,
                            gy + GoldBox->h / 2.0, 1, 0, 1, 1, 0, 1);
        }
    }
    if (PanelFont) {
        // Shows the hovered chapter, or the current one when no dot is hovered.
        int chapter = LastMOIndex + 1;
        // Dark ink on the panel's parchment.
        g.SetColor(70, 30, 10);
        g.SetScale(0.9f, 0.9f);
        PanelFont->Draw(GameText.FindString("Chapter " + std::to_string(chapter)),
                        VirtualWidth / 2.0, BOTTOM_PANEL_Y + 30, 1, 0, 1, 1, 0, 1);
        g.SetScale(0.75f, 0.75f);
        for (auto [box, key] :
             {std::pair{NormalCheckBox, "Button Normal"}, std::pair{HardCheckBox, "Button Hard"}}) {
            if (!box) continue;
            // Each label sits 8 pixels right of its box and is centred on the box's height.
            float ly = box->y + box->GetHeight() / 2.0f;
            PanelFont->Draw(GameText.FindString(key), box->x + box->GetWidth() + 8, ly, 0, 0, 1, 1,
                            0, 1);
        }
        g.SetScale(1, 1);
    }
    g.SetColor(255, 255, 255);
    if (NormalCheckBox) NormalCheckBox->Draw();
    if (HardCheckBox) HardCheckBox->Draw();
    Buttons->Draw(0, 0);
}
