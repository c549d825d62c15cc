#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/TScreen.h"
#include "screens/mapshop/TPurchaseDialog.h"
#include "toolkit/TDialogOK.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/TMenu.h"
#include "toolkit/TParticleList.h"
#include "toolkit/TQuestion.h"

class TGameImage;
class TBitmapFont;

// The ballroom shop: the room furnished with what the player has bought, a strip of the
// items on sale (three at a time), the purchase dialog, a look at the whole room, and the
// room set as the desktop wallpaper. The player leaves for the map, except that the two
// story-given items must be taken first.
class TShopScreen : public TScreen {
public:
    static constexpr float SPEED_MULT = 4.0f;
    static constexpr int ITEM_SPREAD = 140;
    static constexpr int ITEMS_SHOWN = 3;
    static constexpr int STRIP_X = 302, STRIP_W = 420, STRIP_Y = 695;
    static constexpr int FIRST_ITEM_X = 372;

    TShopScreen();

    int ITEM_COUNT = 0;
    std::vector<int> CurrentItems;  // table indices on sale, in strip order
    float ScrollOffset = 0;
    int CurrentItem = 0;
    int EyeMode = 0;
    std::shared_ptr<TMenu> EyeMenu;
    int currentIDX = -1;
    std::shared_ptr<TMenu> ScrollMenu;
    int wallpaperStage = 0;
    // The question over the shop: an item offered ("purchase"), a word of the story or of
    // the wallpaper ("message"), setting the wallpaper ("wallpaper").
    TQuestion question;
    std::shared_ptr<TMenu> Buttons;
    std::shared_ptr<TGameImage> Back, GoldPanel, MouseOverImage, MirrorReflection2;
    std::shared_ptr<TBitmapFont> GoldFont;
    TParticleList Sparkles;
    // Set by the hand-complete panel when the story has a word for the chapter ahead.
    int ShowShopMessage = 0;

    // The room and strip pictures of every item, once.
    static void LoadData();

    void Load() override;
    void Start() override;
    void PostFadeIn() override;
    void Logic() override;
    void Draw() override;
    void Kill() override;
    int SetEscDestination() override;

    void BeginPurchase(int stripIndex);
    void CheckItemButtons();
    // Leaves for the map unless a story-given item is still to be taken.
    void Close();
    void DrawItems();
    void DrawScrollBar();
    // Where a strip item is drawn (its centre).
    float GetImagePos(int stripIndex) const;
    void InitScrollBar();
    // Shows a message; its closing points at chapter 2's gift when that is due.
    void ShowMessageDialog(std::shared_ptr<TDialog> message);
    void Bought(int item);
    void StartWallpaper();
    TPurchaseDialog* PurchaseDialog() const { return question.Asking<TPurchaseDialog>("purchase"); }
    TDialogOK* MessageDialog() const { return question.Asking<TDialogOK>("message"); }
    TDialogYesNo* WallpaperYesNo() const { return question.Asking<TDialogYesNo>("wallpaper"); }
    // Whether a table entry shows in the room now, and where.
    static bool ShownInRoom(int index);
    static void RoomPosition(int index, float& x, float& y);

private:
    void SaveWallpaper();
};
