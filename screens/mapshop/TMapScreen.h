#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/TScreen.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TMenu.h"
#include "toolkit/TSineCounter.h"

class TBitmapFont;
class TGameImage;

// The map of the chapters: the player scrolls the painted country, picks any chapter up to the
// highest reached (its dot zooms to the middle, then the chapter's first hand is dealt),
// chooses Normal or Hard, and goes to the shop or back to the title.
class TMapScreen : public TScreen {
public:
    static constexpr int CHECKBOX1_X = 381;
    static constexpr int CHECKBOX2_X = 539;
    static constexpr int CHECKBOX_Y = 722;
    static constexpr int Y_SCROLL_PAD = 10;
    static constexpr int CHAPTERS = 20;
    static constexpr int ZOOM_MS = 500;
    static constexpr int EDGE = 60;  // pixels from a screen edge where the map scrolls

    struct Point {
        float X = 0, Y = 0;
    };

    TMapScreen();

    std::shared_ptr<TGameImage> Background, GoldBox, CurrentLevel, Locked, Unlocked, UnlockedMO,
        BottomPanel, TopPanel;
    float Angle = 0;
    int ClickedIndex = -1;
    std::array<Point, CHAPTERS> Coords{};
    TSineCounter Glow, Glow2;
    int LastMOIndex = 0;
    int LastX = 0, LastY = 0;
    int Level = 1;
    int MOIndex = -1;
    float Scale = 1.0f;
    float ScrollX = 0, ScrollY = 0;
    std::shared_ptr<TCheckBox> NormalCheckBox, HardCheckBox;
    int YOffset = 0;
    TAnimation Zoom;
    int ZoomIn = 1;
    TAnimation SlideIn;
    float SlideInYDist = 0;
    int ScrollYMin = 0;
    // The dots' pictures are drawn near full size so a place reads at a glance.
    float defaultDotScale = 0.9f;
    float dotScale = 0.9f;
    std::shared_ptr<TMenu> Buttons;
    std::shared_ptr<TBitmapFont> PanelFont, HeaderFont;

    // Where the map leads.

    void Load() override;
    void Start() override;
    void PostFadeIn() override;
    void Logic() override;
    void Draw() override;
    void Kill() override;
    int SetEscDestination() override;

    void CalcScale();
    void CalcScrollCoords();
    void CheckLevelDots();
    int CheckSpecialLevel(int index) const;
    void ClampScrollPosition();
    // Saves the player and goes back to the title.
    void Close();
    void CreateCoords();
    void DrawDot(int index, int onTop);
    void DrawLevels();
    void FillCoords();
    void LevelSelected(int chapter);
    void SetClampAndPosition();
    void CalcScrollYMin();
    // The choice of the difficulty boxes (0 Normal, 1 Hard), kept in the saved progress.
    void SetDifficulty(int hard);
    // The player's click on a difficulty box: set and saved at once.
    void ChooseDifficulty(int hard);

    int MapWidth() const;
    int MapHeight() const;

private:
    void EdgeScroll();
    bool Zooming() const { return ZoomIn == 0; }
    // How far the zoom has come, 1 once it has ended.
    float ZoomRatio() const { return Zoom.Active ? Zoom.GetRatio() : 1.0f; }
    bool FromScreen(const char* screenName) const;
    int wasOver = -1;
    bool zoomDone = false;
};
