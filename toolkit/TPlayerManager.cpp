/*
 * A dialog listing saved player profiles in a TListBox, with Create, Delete, OK and Cancel buttons
 * beside it. Manage gives each tick to one child dialog at most, in this order: message, delete
 * confirmation, name prompt, new-player question. Only when none is open do the list and buttons
 * get input. OK sets and loads the chosen profile and closes with 1. Cancel closes with -1, but if
 * the current player is no longer listed it chooses the first one left through OKClick. PlaceList
 * runs before each Manage and Draw, so the list follows the dialog.
 */
#include "toolkit/TPlayerManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "framework/Keyboard.h"
#include "framework/ProfileSelection.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "toolkit/ToolkitSound.h"

namespace {
constexpr int VISIBLE_ROWS = 10;
constexpr int ROW_HEIGHT = 30;
constexpr int LIST_PADDING = 12;
}  // namespace

std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string& header,
                                                       std::shared_ptr<TGameImage> background,
                                                       std::shared_ptr<TBitmapFont> headerFont,
                                                       std::shared_ptr<TBitmapFont> listFont) {
    auto d = std::make_shared<TPlayerManager>();
    d->Init("", std::move(background), 0, 0, 0, 0);
    if (!header.empty())
        d->SetupTextHeader(header, 1, TColor::Create(255, 255, 255), nullptr,
                           std::move(headerFont));
    d->ListBox.Init(0, 0, 292, VISIBLE_ROWS, ROW_HEIGHT, std::move(listFont));
    d->ListBox.ClickSound = "buttonclick";
    d->MenuCreate();
    return d;
}

void TPlayerManager::MenuCreate() {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, ButtonGap);
    Menu->SetShadow(1, 3, 3, 0.4f);
    for (const char* name : {"Create", "Delete", "OK", "Cancel"}) Menu->AddQuickAuto(name);
    // Enter is the OK button's, unless the name prompt has it.
    if (auto ok = Menu->FindButton("OK")) ok->OKButton = 1;
}

void TPlayerManager::CalcListBoxLineHeight() {
    // Rows are the 30-pixel default plus LineHeightAddition.
    ListBox.LineGap = ROW_HEIGHT + LineHeightAddition;
}

void TPlayerManager::BoxSize() {
    int rows = VISIBLE_ROWS;
    // Example: LimitBoxHeightToMaxItems with Limit 5 shows 5 rows instead of 10.
    if (LimitBoxHeightToMaxItems && Limit > 0) rows = std::min(rows, Limit);
    ListBox.LinesShown = rows;
}

void TPlayerManager::CalcSize() {
    TDialog::CalcSize();
    if (Background) {
        w = Background->w;
        h = Background->h;
    } else {
        w = 560;
        h = 560;
    }
    CalcListBoxLineHeight();
    BoxSize();
}

void TPlayerManager::MenuPosition() {
    // The list fills the left of the panel, the buttons stand in a column on its right: the
    // two that change the list at the top, the two that leave at the bottom.
    int listH = ListBox.LinesShown * ListBox.LineGap + 2 * LIST_PADDING;
    int listW = ListBox.w + 2 * (LIST_PADDING / 3);
    listX = static_cast<float>(BoxBorderH + 25 + BoxXTweak);
    listY = static_cast<float>(h - listH) / 2 + 35 + BoxY;
    FrontFrameX = static_cast<int>(listX);
    FrontFrameY = static_cast<int>(listY);
    if (!Menu || Menu->Buttons.empty()) return;
    float colX = x + listX + listW + BoxBorderH;
    float top = y + listY;
    float bottom = y + listY + listH;
    auto place = [&](const char* name, float by) {
        if (auto b = Menu->FindButton(name)) b->MoveTo(colX, by);
    };
    // The first button's height is used for all four. Example: top 100, bh 40 and ButtonGap 10 put
    // Create at 100 and Delete at 150; with bottom 424, OK goes to 334 and Cancel to 384.
    float bh = Menu->Buttons.front()->h;
    place("Create", top);
    place("Delete", top + bh + ButtonGap);
    place("OK", bottom - 2 * bh - ButtonGap);
    place("Cancel", bottom - bh);
    if (TextHeader) TextHeader->Y = static_cast<float>(y) + 48;
}

void TPlayerManager::PlaceList() {
    // The list sits a third of the padding (4) in from the frame's left and the full padding (12)
    // down from its top.
    ListBox.x = x + listX + LIST_PADDING / 3 + OffsetX;
    ListBox.y = y + listY + LIST_PADDING + OffsetY;
}

void TPlayerManager::Start() {
    TDialog::Start();
    FillList();
    HighlightCurrentPlayer();
    PlaceList();
}

void TPlayerManager::FillList() {
    // Clearing first resets the selection and scroll before the names are added again.
    ListBox.Clear();
    if (!Game) return;
    for (const std::string& name : Game->ProfileNames()) ListBox.Add(name);
}

void TPlayerManager::HighlightCurrentPlayer() {
    if (!Game) return;
    for (size_t i = 0; i < ListBox.Items.size(); ++i)
        if (ListBox.Items[i] == Game->ProfileName) {
            ListBox.Select(static_cast<int>(i));
            return;
        }
    // Nobody chosen yet: OK takes the first.
    ListBox.Select(0);
}

void TPlayerManager::ShowMessage(const std::string& message) {
    if (ErrorDialogFunc) {
        // Either way the dialog is kept in DialogOK, which Manage runs until it closes.
        DialogOK = ErrorDialogFunc(message);
        return;
    }
    // The plain panel of the framework.
    DialogOK = TDialogOK::Create(message, nullptr, 400, 100);
    DialogOK->MenuCreate();
    DialogOK->Start();
}

int TPlayerManager::CreateProfile() {
    // A Limit of 0 or less means any number of profiles.
    if (Limit > 0 && static_cast<int>(ListBox.Items.size()) >= Limit) {
        ShowMessage(MessageCannotCreate);
        return 0;
    }
    if (!EnterNamePromptFunc) return 0;
    // Without a prompt function, or if it returns nothing, Create does nothing.
    EnterName = EnterNamePromptFunc(1);
    if (!EnterName) return 0;
    EnterName->UppercaseFirstChar = UpperFirstChar;
    EnterName->TextInput.BannedChars += ExtraBannedChars;
    EnterName->TextInput.Reset();
    return 1;
}

void TPlayerManager::DeleteProfileCheck() {
    if (ListBox.Selected < 0) return;
    // The last remaining profile cannot be deleted.
    if (ListBox.Items.size() == 1) {
        ShowMessage(MessageCannotDelete);
        return;
    }
    if (DialogYesNoFunc) {
        DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
    } else {
        DialogYesNo = TDialogYesNo::Create(MessageConfirmDelete, nullptr, 400, 100);
        DialogYesNo->MenuCreate(DialogYesNo->ButtonGap);
        DialogYesNo->Start();
    }
}

void TPlayerManager::DeleteProfile() {
    std::string name = ListBox.SelectedItem();
    if (name.empty() || !Game) return;
    // The row is kept so the selection stays in place afterwards. Example: deleting row 3 of 4
    // leaves 3 items, and row 2 is selected.
    int row = ListBox.Selected;
    if (DeleteProfileUserFunction) DeleteProfileUserFunction(name);
    // All of the player's files: the dialog promises they will be forgotten.
    TProfile::RemovePlayerFiles(name);
    FillList();
    ListBox.Select(std::min(row, static_cast<int>(ListBox.Items.size()) - 1));
}

int TPlayerManager::OKClick() {
    std::string name = ListBox.SelectedItem();
    if (name.empty() || !Game) return 0;
    Game->ProfileName = name;
    // Loading tries the user wrapper first, then the game's current profile object, then
    // LoadCurrentProfile.
    if (LoadProfileUserWrapper) {
        LoadProfileUserWrapper(name);
    } else if (Game->CurrentProfile) {
        Game->CurrentProfile->Name = name;
        if (InitProfileBeforeLoad) Game->CurrentProfile->Init(name);
        Game->CurrentProfile->Load();
    } else {
        LoadCurrentProfile();
    }
    Game->IniUpdate(1);
    // The keys and mouse hit that closed the dialog are cleared so they do not reach the next
    // screen.
    FlushKeyboard();
    Game->Mouse.ClearMouseHit();
    Close(1);
    return 1;
}

void TPlayerManager::CancelClick() {
    // The current player was deleted: the first one left takes their place.
    if (Game) {
        const auto& items = ListBox.Items;
        // This is reached when the current player is no longer among the listed names.
        if (std::find(items.begin(), items.end(), Game->ProfileName) == items.end()) {
            if (items.empty()) {
                Game->ProfileName.clear();
                Game->CurrentProfile.reset();
                Game->IniUpdate(1);
            } else {
                ListBox.Select(0);
                OKClick();
                return;
            }
        }
    }
    FlushKeyboard();
    if (Game) Game->Mouse.ClearMouseHit();
    Close(-1);
}

void TPlayerManager::ClickSound() {
    PlayToolkitSound("buttonclick");
}

void TPlayerManager::AcceptNewName(const std::string& typed) {
    std::string name = typed;
    // The first letter is upper-cased only when it is a lowercase character.
    if (UpperFirstChar && !name.empty() && std::islower(static_cast<unsigned char>(name[0])))
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // A new player inherits nothing an earlier one of that name left behind.
    std::error_code ec;
    // Old files are removed only when no .dat file with that name exists.
    if (!std::filesystem::exists(Game ? Game->ProfilePath + name + ".dat" : "", ec))
        TProfile::RemovePlayerFiles(name);
    // Creating the profile is left to CreateProfileFunc; the refill shows it only if that made it.
    if (CreateProfileFunc) CreateProfileFunc(name);
    FillList();
    HighlightCurrentPlayer();
    if (AutoAcceptAfterCreate) OKClick();
}

int TPlayerManager::Manage() {
    // Placing first keeps clicks lined up with where the list is drawn.
    PlaceList();
    if (DialogOK) {
        DialogOK->Manage();
        if (!DialogOK->Active) DialogOK.reset();
        return 0;
    }
    if (DialogYesNo) {
        DialogYesNo->Manage();
        if (!DialogYesNo->Active) {
            // The answer is read before the dialog is released; only 1 deletes.
            int answer = DialogYesNo->CloseResult;
            DialogYesNo.reset();
            if (answer == 1) DeleteProfile();
        }
        return 0;
    }
    if (EnterName) {
        EnterName->Manage();
        if (!EnterName->Active) {
            int answer = EnterName->CloseResult;
            std::string typed = EnterName->TextInput.Text;
            EnterName.reset();
            // Menu states are cleared so the button that opened the prompt does not stay pressed
            // or hovered.
            if (Menu) Menu->ClearStates();
            if (answer == 1) {
                if (NewPlayerQuestionFunc) {
                    // The name waits in newName until the question is answered, and any answer
                    // then accepts it.
                    newName = typed;
                    NewPlayerQuestion = NewPlayerQuestionFunc();
                } else {
                    AcceptNewName(typed);
                }
            }
        }
        return CloseResult;
    }
    if (NewPlayerQuestion) {
        NewPlayerQuestion->Manage();
        if (!NewPlayerQuestion->Active) {
            int answer = NewPlayerQuestion->CloseResult;
            NewPlayerQuestion.reset();
            if (Menu) Menu->ClearStates();
            if (NewPlayerAnswerFunc) NewPlayerAnswerFunc(answer);
            AcceptNewName(newName);
        }
        return CloseResult;
    }
    // The dialog's own handling comes next; any close result ends the tick.
    ManageCore();
    if (CloseResult) return CloseResult;
    if (!Active || Transitioning) return 0;
    ListBox.Manage();
    // Only one action is taken per tick, in this order: double click, OK, Escape, Cancel, Create,
    // Delete button or key.
    if (ListBox.GetDoubleClicked() >= 0) {
        ClickSound();
        OKClick();
    } else if (Menu->Clicked("OK")) {
        OKClick();
    } else if (KeyHit(platform::keys::ESCAPE)) {
        ClickSound();
        CancelClick();
    } else if (Menu->Clicked("Cancel")) {
        CancelClick();
    } else if (Menu->Clicked("Create")) {
        CreateProfile();
    } else if (Menu->Clicked("Delete") || KeyHit(platform::keys::DELETE)) {
        DeleteProfileCheck();
    }
    return CloseResult;
}

void TPlayerManager::Draw() {
    if (!Active) return;
    TDialog::Draw();
    if (!Game || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    if (FrontFrame) {
        g.SetAlpha(1);
        FrontFrame->Draw(x + FrontFrameX + OffsetX, y + FrontFrameY + OffsetY);
    }
    PlaceList();
    ListBox.Draw();
    // Child dialogs are drawn after the list, so they appear on top of it.
    if (DialogOK) DialogOK->Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    if (EnterName) EnterName->Draw();
    if (NewPlayerQuestion) NewPlayerQuestion->Draw();
}

void TPlayerManager::Kill() {
    // Child dialogs are killed and released before the base dialog is killed.
    if (DialogOK) DialogOK->Kill();
    if (DialogYesNo) DialogYesNo->Kill();
    if (EnterName) EnterName->Kill();
    if (NewPlayerQuestion) NewPlayerQuestion->Kill();
    DialogOK.reset();
    DialogYesNo.reset();
    EnterName.reset();
    NewPlayerQuestion.reset();
    FrontFrame.reset();
    ListBox.Clear();
    TDialog::Kill();
}
