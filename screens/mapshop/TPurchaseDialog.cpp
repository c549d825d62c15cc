/*
 * Builds and runs the confirmation shown before buying a shop item. Build fills a dialog from the
 * item's ShopItem entry: its name as the header, its description as wrapped text, and its picture.
 * When save data reports a missing prerequisite, it adds a warning naming it and a lone Cancel
 * button. Otherwise it adds price and gold lines, and a Buy button only when the gold covers the
 * price. After the base dialog has worked out its box, Build moves every part into place relative
 * to it. Manage closes with 1 on Buy or Enter and -1 on Cancel or Escape.
 */
#include "screens/mapshop/TPurchaseDialog.h"

#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "progression/ShopItem.h"
#include "progression/TSaveData.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor IVORY{246, 238, 220};
const TColor GOLD{255, 226, 140};
const TColor WARNING{236, 120, 120};
constexpr int TEXT_LEFT = 200;  // right of the item's picture
}  // namespace

std::shared_ptr<TPurchaseDialog> TPurchaseDialog::Create(int item) {
    auto d = std::make_shared<TPurchaseDialog>();
    d->Build(item);
    return d;
}

void TPurchaseDialog::Build(int item) {
    Item = item;
    const ShopItem& shopItem = ShopItem::At(item);
    std::string folder = Game ? Game->ImagePath : std::string();
    Init(ToolkitText("ShopItemDesc " + shopItem.Name),
         TGameImage::Create(folder + "Dialogs/Shop Dialog.png", -1, 0), 0, 0, 0, 0);
    Border = 60;
    DrawHighlight = 0;
    // Text wraps in the column right of the picture, inside the border.
    SetWordWrap(Background->w - TEXT_LEFT - Border);
    SetupTextHeader(ToolkitText("ShopItemName " + shopItem.Name), 1, TColor::Create(255, 255, 255),
                    nullptr, FindGameFont("Header"));
    TextHeader->AutoScale(460);
    SetupCaption(1, std::make_shared<TColor>(IVORY), nullptr, FindGameFont("GUIFont"));
    Caption->Scale = 0.75f;
    // The shop has its strip pictures already.
    Picture = shopItem.SaleImage;
    if (!Picture && !shopItem.SaleImageFile.empty())
        Picture = TGameImage::Create(
            folder + "ShopScreen/saleImages/" + shopItem.SaleImageFile + ".png", -1, 1);

    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3, 3, 0.4f);
    // A value of 0 or more indexes the item still to be bought. Without save data this is -1, so
    // the price branch runs with 0 gold.
    int missing = SaveData ? SaveData->GetPrereqs(item) : -1;
    auto font = FindGameFont("GUIFont");
    auto label = [&](const std::string& text, const TColor& colour) {
        auto l = TLabel::CreateSpecial(text, 0, 0, 0, 0, 1, font);
        l->Color = std::make_shared<TColor>(colour);
        l->Scale = 0.8f;
        return l;
    };
    if (missing >= 0) {
        priceLabel =
            label(ToolkitTextWith("Required Purchase",
                                  ToolkitText("ShopItemName " + ShopItem::At(missing).Name)),
                  WARNING);
        priceLabel->AutoScale(Background->w - TEXT_LEFT - 40.0f);
        Menu->AddNew("Cancel", "CancelMO", "Cancel");
    } else {
        int price = shopItem.GetCost();
        int gold = SaveData ? SaveData->GoldAvailable() : 0;
        // A price below 1 reads "Free". The discount note appears only when GetCost differs from
        // the base Cost, and its percentage follows whether SHOP_HEADDRESS2 is owned.
        std::string value = price < 1 ? ToolkitText("Free") : std::to_string(price);
        if (SaveData && price >= 1 && price != shopItem.Cost) {
            std::string percent = SaveData->IsPurchased(SHOP_HEADDRESS2) ? "25" : "10";
            value += " (" + ToolkitTextWith("Discounted Item", percent) + ")";
        }
        priceLabel = label(ToolkitText("Price"), IVORY);
        // When gold falls short, the price turns the warning colour and no Buy button is added.
        // Enter in Manage then does nothing, because it needs that button.
        priceValueLabel = label(value, gold < price ? WARNING : GOLD);
        goldAvailLabel = label(ToolkitText("Available"), IVORY);
        goldAvailValueLabel = label(std::to_string(gold), GOLD);
        if (gold >= price) Menu->AddNew("OK", "OKMO", "Buy");
        Menu->AddNew("Cancel", "CancelMO", "Cancel");
    }
    Menu->MakeRow(40);
    DressDialogButtons(*Menu, {{"Buy", "Button Buy"}, {"Cancel", "Button Cancel"}});
    if (auto buy = Menu->FindButton("Buy")) buy->OKButton = 1;
    StartGameDialog(*this, "Confirm");
    // Nearer the top than a plain message: the room's strip stays in sight below.
    y = (VirtualHeight - h) / 2 - 142;
    // The base layout runs first. Everything below overrides its positions.
    CalcAll();
    MenuPosition();
    if (Menu && !Menu->Buttons.empty()) {
        // The button row's bottom sits 45 pixels above the dialog's bottom. MenuOX/MenuOY are read
        // only after that move.
        Menu->SetY(static_cast<float>(y + h - 45) - Menu->CalcHeight());
        MenuOX = static_cast<int>(Menu->CalcLeft());
        MenuOY = static_cast<int>(Menu->CalcTop());
    }
    if (Caption) {
        // The caption is centred in the text column, not in the whole dialog.
        Caption->X = static_cast<float>(x + TEXT_LEFT + (w - TEXT_LEFT - Border) / 2);
        Caption->Y = static_cast<float>(y + 112);
    }
    if (TextHeader) TextHeader->Y = static_cast<float>(y + 22);
    PictureX = x + TEXT_LEFT / 2 + 20;
    PictureY = y + h / 2 - 10;
    // The values stand 150 pixels right of their names. The gold row is 28 pixels below the price
    // row.
    float lx = static_cast<float>(x + TEXT_LEFT), vx = lx + 150;
    float ly = static_cast<float>(y + h - 152);
    if (priceLabel) priceLabel->X = lx, priceLabel->Y = ly;
    if (priceValueLabel) priceValueLabel->X = vx, priceValueLabel->Y = ly;
    if (goldAvailLabel) goldAvailLabel->X = lx, goldAvailLabel->Y = ly + 28;
    if (goldAvailValueLabel) goldAvailValueLabel->X = vx, goldAvailValueLabel->Y = ly + 28;
}

int TPurchaseDialog::Manage() {
    ManageCore();
    if (CloseResult) return CloseResult;
    if (!Active || Transitioning || !Menu) return 0;
    auto buy = Menu->FindButton("Buy");
    // Enter buys only when a Buy button exists.
    if (buy && (buy->Clicked || KeyHit(platform::keys::ENTER))) {
        // The keyboard is flushed so the same Enter or Escape is not read again after the dialog
        // closes.
        FlushKeyboard();
        Close(1);
    } else if (Menu->Clicked("Cancel") || KeyHit(platform::keys::ESCAPE)) {
        FlushKeyboard();
        Close(-1);
    }
    return CloseResult;
}

void TPurchaseDialog::Draw() {
    TDialog::Draw();
    if (!Active) return;
    // The labels are drawn over the base dialog, with its offsets so they move with it, and only
    // while it is active.
    for (const auto& l : {priceLabel, priceValueLabel, goldAvailLabel, goldAvailValueLabel})
        if (l) l->Draw(OffsetX, OffsetY, 1);
}
