/*
 * Loads the game's assets in a fixed order behind the loading screen, and moves the bar on through
 * Step after each item or group. Step also counts the steps for StepsTaken. Run shows the loading
 * screen and reads the game text. It then loads the story, sounds, images, particle list, fonts,
 * the title's pictures, the borders and the click-to-continue button, and Finish hands control
 * back to the player. A hook that is set replaces or adds the work at its own place; otherwise the
 * built-in loading runs. Image relies on the trim offsets that LoadImages reads first.
 */
#include "screens/frontdoor/TGameLoader.h"

#include <cstdio>

#include "framework/AssetBanks.h"
#include "framework/Diagnostics.h"
#include "framework/TGame.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TLoadingScreen.h"
#include "framework/TSoundBank.h"
#include "framework/TTrimDataMap.h"
#include "progression/LevelDialogs.h"
#include "progression/TStoryMode.h"
#include "screens/TScreenTable.h"
#include "screens/frontdoor/TClickToContinue.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TGeneratorBank.h"

namespace {

// One sound to load, with the pitch passed to the sound bank alongside it; most entries use 1.0.
struct SoundEntry {
    const char* file;
    float pitch;
};

// LoadSounds loads these in this order, and the whole list takes a single bar step, not one per
// sound.
const SoundEntry kSounds[] = {
    {"Cards/flip", 1.1f},
    {"Cards/land", 1.0f},
    {"Cards/arc1", 1.1f},
    {"Cards/arc2", 1.0f},
    {"Cards/arcundo", 1.0f},
    {"Cards/shuffle", 1.0f},
    {"Cards/dropoff", 1.0f},
    {"clicks/ClickReverse", 1.0f},
    {"clicks/InvalidClick", 1.0f},
    {"Level/LevelStart", 1.0f},
    {"Bonuses/arrow", 1.0f},
    {"Bonuses/arrow2", 1.0f},
    {"Bonuses/Stake", 1.2f},
    {"Bonuses/Random", 1.0f},
    {"Bonuses/phoenixfire", 1.0f},
    {"Bonuses/coin", 1.0f},
    {"Bonuses/key", 1.0f},
    {"Bonuses/keywasted", 1.0f},
    {"Bonuses/lock", 1.0f},
    {"Bonuses/magicreleased", 1.0f},
    {"Bonuses/storyitem", 1.0f},
    {"Bonuses/regalunlocked", 1.0f},
    {"Bonuses/regaltick", 1.0f},
    {"Bonuses/regaltickundo", 1.0f},
    {"HUD/GaugeFull", 1.0f},
    {"HUD/GoalDone", 1.0f},
    {"HUD/ComboStart", 1.0f},
    {"HUD/ComboEnd", 1.0f},
    {"HUD/pearl", 1.0f},
    {"HUD/shortpearl", 1.0f},
    {"HUD/fivexmultiplier", 1.0f},
    {"MapScreen/ZoomIn", 1.0f},
    {"MapScreen/SlideDown", 1.0f},
    {"TitleScreen/crow", 1.0f},
    {"TitleScreen/creak", 1.0f},
    {"TitleScreen/wind", 1.0f},
    {"TitleScreen/lightning", 1.0f},
    {"hohoho", 1.0f},
    {"GUI/SlideIn", 1.2f},
    {"GUI/SlideOut", 1.25f},
    {"GUI/OKDialog", 1.0f},
    {"GUI/Confirm", 1.0f},
    {"GUI/Error", 1.0f},
    {"GUI/Typing", 1.1f},
    {"buttonMO", 1.0f},
    {"LevelEnd/LevelEnd_0Stars", 1.0f},
    {"LevelEnd/LevelEnd_1Star", 1.0f},
    {"LevelEnd/LevelEnd_2Stars", 1.0f},
    {"LevelEnd/LevelEnd_3Stars", 1.0f},
    {"LevelEnd/doof", 1.0f},
};

// Interface pictures in loading order. Strips and top-left handles are listed apart.
const char* const kOtherImages[] = {
    "pointer",
    "Cards/wildcards/joker",
    "Cards/special/event card",
    "Cards/special/key card",
    "Cards/special/lock card",
    "Cards/special/bow",
    "Cards/Blank Key Card",
    "KeyCursor",
    "Cards/Card Back0",
    "Cards/Card Back1",
    "Cards/CardGlow",
    "Cards/TestCard",
    "MapScreen/TopPanel",
    "HUD/MultiplierPanel",
    "HUD/MultiplierPanel5XGlow",
    "HUD/MultiplierPanel5XGlowOverlay",
    "HUD/BottomPanel",
    "HUD/ComboPanel",
    "HUD/UndoDecoration",
    "HUD/BellaGUI",
    "HUD/BellaGUIwithFan",
    "HUD/Cupid",
    "HUD/CupidClicked",
    "HUD/CupidEmpty",
    "HUD/CupidFrame",
    "OneArrowCursor",
    "TwoArrowCursor",
    "HUD/Lyre",
    "HUD/LyreClicked",
    "HUD/LyreEmpty",
    "HUD/LyreFrame",
    "HUD/Bird",
    "HUD/BirdClicked",
    "HUD/BirdEmpty",
    "HUD/BirdFrame",
    "HUD/PowerupsBackground",
    "HUD/Ribbons",
    "HUD/Powerup Slot Mouse Over",
    "HUD/Pearl",
    "Particles/ParticleRing",
    "Particles/ParticleRingPink",
    "Particles/ParticleRingGreen",
    "Particles/ParticleRingOrange",
    "Particles/ParticleRingWhite",
    "Particles/Clausparkle",
    "Particles/ClausparkleFull",
    "Particles/sparkle",
    "Particles/sparklegold",
    "Particles/RedBall",
    "Particles/GoldDust",
    "Particles/WhiteDust",
    "Particles/Lightning",
    "Particles/coin",
    "Particles/MagicHighlight",
    "Particles/Crosshair",
    "Particles/ArrowUp",
    "Particles/BurningCard",
    "Particles/crown",
    "BigText/Perfect",
    "BigText/Great",
    "BigText/Good",
    "BigText/NoStars",
    "Particles/GoldStarBig",
    "Particles/GoldStarMedium",
    "Particles/SilverStarMedium",
    "Particles/BronzeStarMedium",
    "LevelEndScreen/NoStarsX",
    "LevelEndScreen/BronzeStar",
    "LevelEndScreen/SilverStars",
    "LevelEndScreen/GoldStars",
    "LevelEndScreen/LevelEndCheckMark",
    "LevelEndScreen/LevelEndGoalLines",
    "LevelEndScreen/LevelEndGrid",
    "LevelEndScreen/LevelEndSingleLine",
    "MapScreen/MapDotInactive",
    "MapScreen/MapDot",
    "MapScreen/MapDotMO",
    "MapScreen/MapDotCurrent",
    "Hints/UpArrow",
    "Hints/DownArrow",
    "Hints/LeftArrow",
    "Hints/RightArrow",
    "Hints/ArrowSmall",
    "Hints/TipWithClose",
    "Hints/TipGlow",
    "Hints/Tooltip",
    "Dialogs/DialogLeft",
    "Dialogs/DialogRight",
    "Dialogs/DialogTriangle",
    "Dialogs/GoalsDialog",
};

// A picture cut into count cells of cellW by cellH pixels, loaded as an animation instead of a
// single image.
struct StripEntry {
    const char* file;
    int cellW, cellH, count;
};

// Each file here must also appear in kOtherImages, because LoadOtherImages only checks this table
// for names it meets there. For example, "Particles/coin" loads as 8 cells of 27 by 27.
const StripEntry kStrips[] = {
    {"HUD/Ribbons", 132, 150, 3},
    {"Particles/Lightning", 96, 320, 4},
    {"Particles/coin", 27, 27, 8},
    {"Particles/BurningCard", 200, 350, 40},
};

// Panels laid out from their corner, and the pointer, whose hot spot is near its corner.
const char* const kTopLeft[] = {"pointer", "MapScreen/TopPanel", "HUD/BottomPanel"};

// Suit letters in the order LoadCardImages loads them for each value; they form the last character
// of each card's file name.
const char kSuits[] = {'h', 'd', 's', 'c'};

}  // namespace

// Both lists are returned by reference to the shared static lists, so a LoadParticleList hook gets
// the same names that GeneratorBank.Load receives in the built-in path.
const std::vector<std::string>& TGameLoader::ParticleGenerators() {
    return TGeneratorBank::Names();
}

const std::vector<std::string>& TGameLoader::FontNames() {
    return GAME_FONT_NAMES;
}

// Runs only when no LoadStoryTexts hook is set. Run counts the script, the dialog table and the
// dialog images together as a single step.
void TGameLoader::LoadStory() {
    // The scenes' script, then the dialog table, whose texts come from the game text.
    StoryMode.Load();
    LevelDialogs::CreateDialogData();
    LevelDialogs::LoadDialogImages();
}

// Every loading unit ends here. The count feeds StepsTaken and the closing log line in Finish, and
// Game->MoveBar moves the loading bar on.
void TGameLoader::Step() {
    ++steps;
    Game->MoveBar();
}

// steps restarts at 0, so StepsTaken and the final log report this run alone. The order of the
// blocks below is the order in which the bar moves.
void TGameLoader::Run() {
    steps = 0;
    ShowLoadingScreen();

    GameText.Read("gametext.txt");
    Step();

    // Hook or built-in, the story counts as one step.
    if (LoadStoryTexts) {
        LoadStoryTexts();
    } else {
        LoadStory();
    }
    Step();

    // LoadSounds and LoadImages take their own steps, so no extra step follows them here.
    LoadSounds();
    LoadImages();

    if (LoadParticleList) {
        LoadParticleList(ParticleGenerators());
    } else {
        GeneratorBank.Load(ParticleGenerators());
    }
    Step();

    if (LoadFonts) {
        LoadFonts(FontNames());
    } else {
        LoadGameFonts();
    }
    Step();

    // The title's pictures; a check that loads without a title has nothing to load here.
    if (TitleScreenLoad) TitleScreenLoad();
    // This step is taken whether or not TitleScreenLoad is set, so the bar's count does not depend
    // on the hook.
    Step();

    // CreateClickToContinue looks up buttonMO, which ShowLoadingScreen loaded, so it must run
    // after it. Finish comes last because it switches the mouse back on.
    LoadBorders();
    CreateClickToContinue();
    Finish();
}

// The loading screen's first frame is drawn before anything else loads. The screen is then started
// as the current one, and the bar is set up for the steps that follow.
void TGameLoader::ShowLoadingScreen() {
    auto& loading = *Game->LoadingScreen;
    // 1. Images load with their handle in the middle unless told otherwise.
    Game->ClsWithColor();

    // 2. The loading screen itself.
    loading.SpecialLoad("Backgrounds/LoadingScreen.jpg", "LoadingScreen/LoadingBar.png",
                        "BigText/loading.png");
    Game->Gfx->SetBlend(platform::BlendMode::Alpha);
    // The mouse stays off from here until Finish switches it on again.
    Game->Mouse.Off();
    loading.DrawLoading(1);
    if (LoadingScreenShown) LoadingScreenShown();

    // 3. What the loading screen and the pause need at once.
    SoundBank.Load("buttonclick");
    SoundBank.Load("buttonMO");
    ImageBank.Load("BigText/paused");
    // The paused sprite is built from the bank entry just loaded, so BigText/paused must load
    // before this lookup under the key "paused".
    Game->SpritePausedCreate(ImageBank.FindTImage("paused"));

    // 4. Splash screens, then the loading screen becomes current with the title music.
    loading.CustomDrawFunction = LoadingScreenDraw;
    loading.CustomKillFunction = LoadingScreenKill;
    if (RunSplashSequence) RunSplashSequence();
    // Escape must continue like a click from the first tick, which Start arranges only when
    // EscapeCloses is already 0.
    loading.EscapeCloses = 0;
    // Destination comes from FirstScreen through the screen table and is set before Start.
    loading.Destination = Screens().Find(FirstScreen);
    loading.Start();
    Game->MusicLoad("title.ogg", 1);
    Game->MusicPlay(0, 0, 0);

    // 5. The bar and the caption for the loading itself.
    auto& bar = *loading.LoadingBar;
    bar.Mode = 1;
    bar.DrawEmptyUnderFinal = 1;
    bar.Centre(768 - 56);
    // The bar is given LOADING_STEPS, the count that the Step calls in Run are expected to reach.
    loading.SetSteps(LOADING_STEPS);
    loading.LoadingX = 512;
    loading.LoadingY = 674;
}

void TGameLoader::LoadSounds() {
    // Each sound is passed its own pitch; the third argument is always 1.0.
    for (const auto& s : kSounds) SoundBank.Load(s.file, s.pitch, 1.0f);
    Step();
}

// An empty key leaves the naming to the bank. Trim offsets are found only once LoadImages has read
// TrimData.txt; an image with no trim entry keeps the handle that mid gives it.
void TGameLoader::Image(const std::string& file, const std::string& key, int mid) {
    auto image = ImageBank.Load(file, key, -1, mid);
    if (auto trim = TrimDataMap.Find(file, 1)) image->SetTrimHandle(trim);
    Step();
}

void TGameLoader::Strip(const std::string& file, int cellW, int cellH, int count, int mid) {
    // Loads count cells from cell 0. The strip counts as one step, however many cells it has.
    ImageBank.LoadAnim(file, cellW, cellH, 0, count, -1, mid);
    Step();
}

// The map is cleared first, so a second run keeps no offsets from earlier data. Reading the file
// is itself one step.
void TGameLoader::LoadImages() {
    // Offsets of the trimmed pictures first, so each lands where it sat in its original.
    TrimDataMap.Clear();
    TrimDataMap.LoadDataFile(Game->ImagePath + "TrimData.txt");
    Step();
    LoadCardImages();
    LoadOtherImages();
}

// Example: value 1 with suit 'h' loads "Cards/1h" under its default key and "Cards/plain/1h" under
// "1hp". Each value therefore adds eight suit pictures plus "Cards/wildcards/w1", one step each.
// Regal cards then run from 0 to 9, and story items from 1 to 10 in two sizes.
void TGameLoader::LoadCardImages() {
    for (int v = 1; v <= 13; ++v) {
        std::string value = std::to_string(v);
        for (char suit : kSuits) {
            Image("Cards/" + value + suit);
            Image("Cards/plain/" + value + suit, value + suit + "p");
        }
        Image("Cards/wildcards/w" + value);
    }
    for (int k = 0; k <= 9; ++k) Image("Cards/special/Regal Card" + std::to_string(k));
    for (int i = 1; i <= 10; ++i) {
        std::string n = std::to_string(i);
        Image("Story Items/StoryItem" + n);
        Image("Story Items/Large/StoryItem" + n, "StoryItem" + n + "large");
    }
}

// The shop highlight loads first, under a shorter key. For every other name, a match in kStrips
// loads it as a strip, and a match in kTopLeft gives it mid 0. So "pointer" loads as a plain image
// with mid 0, and "HUD/Ribbons" loads as a 3-cell centred strip.
void TGameLoader::LoadOtherImages() {
    Image("ShopScreen/Shop Item Mouse Over", "Shop Item Mouse Over");
    for (const char* file : kOtherImages) {
        std::string name = file;
        const StripEntry* strip = nullptr;
        for (const auto& s : kStrips)
            if (name == s.file) strip = &s;
        int mid = 1;
        for (const char* t : kTopLeft)
            if (name == t) mid = 0;
        if (strip) {
            Strip(name, strip->cellW, strip->cellH, strip->count, mid);
        } else {
            Image(name, "", mid);
        }
    }
}

void TGameLoader::LoadBorders() {
    // The borders do not go through the image bank. Each is created with mid 0, Game takes its
    // image member, and the two together count as one step.
    auto left = TGameImage::Create(Game->ImagePath + "Backgrounds/LeftBorder.jpg", -1, 0);
    auto right = TGameImage::Create(Game->ImagePath + "Backgrounds/RightBorder.jpg", -1, 0);
    Game->LeftBorderImage = left->image;
    Game->RightBorderImage = right->image;
    Step();
}

// The button's three pictures load here, while its two sounds are only looked up in the bank. The
// caption is the game text found under "Click Text". The loading screen receives either the hook's
// widget or a TClickToContinue.
void TGameLoader::CreateClickToContinue() {
    auto up = ImageBank.Load("../Menus/ClickToContinue");
    auto over = ImageBank.Load("../Menus/ClickToContinueMO");
    auto down = ImageBank.Load("../Menus/ClickToContinueDown");
    auto click = SoundBank.Find("buttonClick");
    auto mouseOver = SoundBank.Find("buttonMO");
    std::string caption = GameText.FindString("Click Text");
    std::shared_ptr<TWidget> button;
    if (MakeClickToContinueButton) {
        button = MakeClickToContinueButton(up, over, down, click, mouseOver, caption);
    } else {
        button = std::make_shared<TClickToContinue>(up, over, down, click, mouseOver, caption);
    }
    Game->LoadingScreen->SetClickHereButton(button);
    Step();
}

// Leaves the game ready for the player. It fetches the pointer sparkle and marks a window without
// focus as suspended. It switches on the mouse that ShowLoadingScreen turned off, flushes keys and
// mouse, initialises the fixed-rate logic and logs the number of steps taken.
void TGameLoader::Finish() {
    PointerSparkleImage = ImageBank.Find("clausparkle");
    if (Game->Gfx && !Game->Gfx->HasFocus()) Game->SuspendedEvent = 1;
    Game->LoadingScreen->RefreshPointer();
    Game->Mouse.On();
    Game->FlushKeysAndMouse();
    Game->FixedRateLogic.Init();
    Say("Loading finished", std::to_string(steps) + " steps");
}
