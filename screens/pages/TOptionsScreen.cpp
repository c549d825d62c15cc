/*
 * Lets the player set the volumes and five switches. Load builds the OK and Credits buttons, two
 * sliders and five check-box rows. Start records the plain-cards choice so that Close can tell
 * whether it changed. PageLogic applies each change at once: volumes and window toggles go to the
 * game, while tips and plain cards go into SaveData and the profile is written. A slider's volume
 * reaches the ini file when the mouse button is released. Close writes the ini file, saves the
 * profile, refreshes a running hand's card faces if needed, and then fades back.
 */
#include "screens/pages/TOptionsScreen.h"

#include <cmath>
#include <cstdio>

#include "cards/TCardList.h"
#include "cards/TLevel.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TChannelArray.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor LABEL{74, 27, 12};
constexpr float LABEL_GAP = 24;  // between a check box's label and the box
constexpr float SAMPLE_CARD_X = 760;
constexpr int SLIDER_BORDER = 14;  // the groove's rounded ends

std::shared_ptr<TGameImage> MenuPicture(const std::string& name) {
    return TGameImage::Create(Game->MenuPath + "OptionsScreen/" + name + ".png", -1, 0);
}
}  // namespace

TOptionsScreen::TOptionsScreen() : TPageScreen("options", "Options", ScreenId::Title) {}

void TOptionsScreen::Load() {
    ImageLoad("Backgrounds/OptionsBackground.jpg", -1, 0);
    OptionsFont = FindGameFont("GUIFont");
    auto ok = MakeButtons(static_cast<float>(VirtualHeight - 100 - 10), 10);
    // The pair centred together, Credits on the right.
    auto credits = AddMenuButton(*Buttons, "credits", "Button Credits", 96, 1.0f, 0, 0, "OK");
    float gap = 20;
    // The pair is centred as one block. For example, with OK and Credits each 200 wide, a gap of
    // 20 and a width of 1024, left = (1024 - 200 - 20 - 200) / 2 = 302. OK goes at 302 and Credits
    // at 302 + 200 + 20 = 522.
    float left = std::round((static_cast<float>(VirtualWidth) - static_cast<float>(ok->w) - gap -
                             static_cast<float>(credits->w)) /
                            2);
    ok->MoveTo(left, ok->y);
    credits->MoveTo(ok->x + static_cast<float>(ok->w) + gap, ok->y);

    // The sliders are centred horizontally on their 284-pixel width, rounded to whole pixels. They
    // share one bar picture and one knob picture.
    float sliderX = std::round((static_cast<float>(VirtualWidth) - SLIDER_WIDTH) / 2.0f);
    auto bar = MenuPicture("SliderBar");
    auto knob = MenuPicture("SliderKnob");
    MusicSlider = std::make_shared<TSlider>();
    MusicSlider->Load(bar, knob, sliderX, SLIDER_Y, SLIDER_BORDER, "music", 8);
    // Both sliders start from the game's current volumes, so opening the page changes nothing by
    // itself.
    MusicSlider->SetValue(Game->GetMusicVolume());
    SoundSlider = std::make_shared<TSlider>();
    SoundSlider->Load(bar, knob, sliderX, SLIDER_Y + SLIDER_GAP, SLIDER_BORDER, "sound", 8);
    SoundSlider->SetValue(Game->SoundVolume);

    FullScreenCheckBox = LoadToggle(0, Game->FullScreen);
    BorderlessCheckBox = LoadToggle(1, Game->BorderlessWindow);
    // Without save data, the tips box starts checked and the plain-cards box starts unchecked.
    TipsCheckBox = LoadToggle(2, SaveData ? SaveData->showTips : 1);
    CustomCursorCheckBox = LoadToggle(3, Game->CustomMousePointer);
    PlainCardsCheckBox = LoadToggle(4, SaveData ? SaveData->plainCards : 0);
    // The sample picture follows the plain-cards box: "1hp" when it is checked, "1h" when it is
    // not.
    SampleCard = ImageBank.Find(PlainCardsCheckBox->state ? "1hp" : "1h", 1);
}

std::shared_ptr<TCheckBox> TOptionsScreen::LoadToggle(int row, int state) {
    auto box = TCheckBox::Create(MenuPicture("CheckBox"), MenuPicture("CheckBoxMO"),
                                 MenuPicture("CheckMark"), CHECK_BOX_X,
                                 static_cast<float>(CHECK_BOX_Y + 22 + row * CHECK_BOX_GAP), state);
    box->SetSounds("buttonclick", "buttonMO");
    return box;
}

void TOptionsScreen::Start() {
    // This is taken on every Start, so Close compares against the value the player came in with,
    // not the one at Load.
    oldPlainCards = SaveData ? SaveData->plainCards : 0;
    sliderMoved = false;
    // On return from the screen named "credits", the title piece is loaded and played again.
    if (Game->LastTScreen && Game->LastTScreen->name == "credits") {
        Game->MusicLoad("title.ogg", 1);
        Game->MusicPlay(0, 0, 0);
    }
    TPageScreen::Start();
}

void TOptionsScreen::Kill() {
    MusicSlider.reset();
    SoundSlider.reset();
    FullScreenCheckBox.reset();
    BorderlessCheckBox.reset();
    TipsCheckBox.reset();
    CustomCursorCheckBox.reset();
    PlainCardsCheckBox.reset();
    SampleCard.reset();
    ChannelClick.reset();
    TPageScreen::Kill();
}

void TOptionsScreen::ClickSound() {
    // While the last click still plays, no new one starts, so dragging the sound slider does not
    // stack clicks.
    if (ChannelClick && ChannelClick->Playing()) return;
    auto click = SoundBank.Find("buttonclick");
    if (click && Game->Channels) ChannelClick = Game->Channels->PlayGameSound(*click);
}

void TOptionsScreen::SaveProfile() {
    // Written with the player's own fields, and saved.
    if (Player) Player->WriteProfile(Game->CurrentProfile.get());
}

void TOptionsScreen::Close() {
    // The settings and the profile are written before the base Close starts the fade away.
    Game->IniUpdate(1);
    SaveProfile();
    Game->FixedRateLogic.Init();
    // Cards of a hand in progress take the new faces at once.
    if (SaveData && SaveData->plainCards != oldPlainCards && CurrentLevel && CurrentLevel->cardList)
        CurrentLevel->cardList->UpdateImages();
    TPageScreen::Close();
}

void TOptionsScreen::PageLogic() {
    bool profileChanged = false;
    if (MusicSlider->Manage()) {
        // Music volume follows the slider at every step of a drag.
        Game->MusicSetVolume(MusicSlider->Value, 0);
        sliderMoved = true;
    }
    if (SoundSlider->Manage()) {
        sliderMoved = true;
        // Sound volume is set only when the value really changed. A click then plays so the player
        // hears the new level.
        if (SoundSlider->Value != Game->SoundVolume) {
            Game->SoundSetVolume(SoundSlider->Value, 0);
            ClickSound();
        }
    }
    // A volume is kept when its slider is let go, not at every step of the drag.
    if (sliderMoved && !Game->Mouse.GetMb()) {
        sliderMoved = false;
        Game->IniUpdate(0);
    }
    if (FullScreenCheckBox->Logic()) {
        Game->ToggleFullScreen();
        // The box is set from the game's actual state after the toggle, not from the click, so it
        // always shows what the window really is.
        FullScreenCheckBox->state = Game->FullScreen;
        Say("Options", std::string("full screen ") + (Game->FullScreen ? "on" : "off"));
    }
    // The borderless window is a windowed choice.
    BorderlessCheckBox->disabled = Game->FullScreen ? 1 : 0;
    // In full screen the borderless box's Logic is not called at all, so clicks on it do nothing
    // while it is drawn dimmed.
    if (!Game->FullScreen && BorderlessCheckBox->Logic()) {
        Game->ToggleBorderless();
        BorderlessCheckBox->state = Game->BorderlessWindow;
    }
    // Without SaveData the box still flips on screen, but nothing is stored.
    if (TipsCheckBox->Logic() && SaveData) {
        SaveData->showTips = TipsCheckBox->state;
        profileChanged = true;
    }
    if (CustomCursorCheckBox->Logic()) {
        Game->ToggleCustomMousePointer();
        CustomCursorCheckBox->state = Game->CustomMousePointer;
        // The pointer choice goes to the ini file at once, unlike the volumes, which wait for the
        // slider to be let go.
        Game->IniUpdate(0);
    }
    if (PlainCardsCheckBox->Logic() && SaveData) {
        SaveData->plainCards = PlainCardsCheckBox->state;
        // The sample card is swapped at once, so the player sees the new faces.
        SampleCard = ImageBank.Find(PlainCardsCheckBox->state ? "1hp" : "1h", 1);
        Say("Options", std::string("plain cards ") + (SaveData->plainCards ? "on" : "off"));
        profileChanged = true;
    }
    // Each choice is kept as it is made: the window may close on any screen.
    if (profileChanged) SaveProfile();
    // Credits is opened with Options as its way back, so OK there returns here rather than to
    // Credits' default.
    if (Buttons->Clicked("credits")) Open(ScreenId::Credits, ScreenId::Options);
}

void TOptionsScreen::DrawLabel(const std::string& key, float lx, float ly, int right) {
    if (!OptionsFont) return;
    auto& g = *Game->Gfx;
    g.SetColor(LABEL.R, LABEL.G, LABEL.B);
    // Centred on ly; centred on lx, or ending there.
    OptionsFont->Draw(ToolkitText(key), lx, ly, right ? 0 : 1, right, 1, 1, 0, 1);
    g.SetColor(255, 255, 255);
}

void TOptionsScreen::Draw() {
    auto& g = *Game->Gfx;
    TScreen::Draw();
    DrawHeader("Options Header", 96);
    float cx = VirtualWidth / 2.0f + CENTRE_OFFSET_X;
    DrawLabel("Options Music", cx, SLIDER_Y - 30, 0);
    DrawLabel("Options Sound", cx, SLIDER_Y + SLIDER_GAP - 30, 0);
    MusicSlider->Draw();
    SoundSlider->Draw();
    const char* labels[] = {"Options Full Screen", "Options Borderless Window", "Options Show Tips",
                            "Options Custom Cursor", "Options Plain Cards"};
    const std::shared_ptr<TCheckBox>* boxes[] = {&FullScreenCheckBox, &BorderlessCheckBox,
                                                 &TipsCheckBox, &CustomCursorCheckBox,
                                                 &PlainCardsCheckBox};
    // The labels and boxes arrays are paired by index and both hold five entries. A new row needs
    // an entry in each, in the same place.
    for (int i = 0; i < 5; ++i) {
        const auto& box = *boxes[i];
        float mid = box->y + static_cast<float>(box->GetHeight()) / 2;
        // A disabled row, both label and box, is drawn at 0.45 alpha.
        g.SetAlpha(box->disabled ? 0.45f : 1.0f);
        // The label ends LABEL_GAP pixels left of the box and is centred on the box's vertical
        // middle.
        DrawLabel(labels[i], CHECK_BOX_X - LABEL_GAP, mid, 1);
        box->Draw();
        g.SetAlpha(1);
    }
    // The plain-cards box shows what it changes.
    if (SampleCard) {
        g.SetScale(0.6f, 0.6f);
        // The sample card is drawn at 60% scale, 14 pixels below the plain-cards row's y: 353 + 22
        // + 180 + 14 = 569.
        SampleCard->Draw(SAMPLE_CARD_X, CHECK_BOX_Y + 22 + 4 * CHECK_BOX_GAP + 14);
        g.SetScale(1, 1);
    }
    Buttons->Draw(0, 0);
    g.ResetState();
}
