#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/TDialog.h"
#include "toolkit/TDialogOK.h"
#include "toolkit/TDialogTextInput.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/TListBox.h"

class TGameImage;

// The dialog that lists the players (the profiles in the profiles folder) and creates,
// deletes and selects them. Its message boxes, the delete question and the name prompt are
// sub-dialogs made by the game's factories; while one is open it takes the ticks.
class TPlayerManager : public TDialog {
public:
    int Limit = 10;  // most players; 0 or less: no limit
    int ButtonGap = 10;
    int BoxBorderH = 20, BoxBorderV = 20, BoxXTweak = 0, BoxY = 0;
    int DimWhenActive = 0, DimWhenShowingDialogs = 0, DimWhenShowingEnterNamePrompt = 0;
    int UpperFirstChar = 1;
    std::string ExtraBannedChars;
    // The panel the list sits on, drawn at (x + FrontFrameX, y + FrontFrameY).
    std::shared_ptr<TGameImage> FrontFrame;
    int FrontFrameX = 0, FrontFrameY = 0;
    TListBox ListBox;
    int LineHeightAddition = 0, LimitBoxHeightToMaxItems = 0;

    std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    std::function<std::shared_ptr<TDialogYesNo>(const std::string& question)> DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::function<std::shared_ptr<TDialogTextInput>(int prompt)> EnterNamePromptFunc;
    std::shared_ptr<TDialogTextInput> EnterName;
    // Asked once a new name is accepted, before the player is made (the difficulty); its
    // answer goes to NewPlayerAnswerFunc. None: the player is made at once.
    std::function<std::shared_ptr<TDialogYesNo>()> NewPlayerQuestionFunc;
    std::function<void(int answer)> NewPlayerAnswerFunc;
    std::shared_ptr<TDialogYesNo> NewPlayerQuestion;
    // Makes and selects a player of that name.
    std::function<int(const std::string& name)> CreateProfileFunc;
    int DrawDisabled = 0;
    int AutoAcceptAfterCreate = 1;
    std::function<void(const std::string& name)> DeleteProfileUserFunction;
    int InitProfileBeforeLoad = 0;
    // Loads the chosen player in place of the current profile's own load.
    std::function<int(const std::string& name)> LoadProfileUserWrapper;
    std::string MessageCannotCreate = "You cannot create any more players!";
    std::string MessageCannotDelete = "The list must contain at least one player!";
    std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

    static std::shared_ptr<TPlayerManager> Create(const std::string& header,
                                                  std::shared_ptr<TGameImage> background,
                                                  std::shared_ptr<TBitmapFont> headerFont,
                                                  std::shared_ptr<TBitmapFont> listFont);
    // 0 when the list is full (and says so), else the name prompt is open: 1.
    virtual int CreateProfile();
    void Start() override;
    void CalcSize() override;
    virtual void CalcListBoxLineHeight();
    virtual void BoxSize();
    virtual void MenuCreate();
    void MenuPosition() override;
    virtual void FillList();
    virtual void HighlightCurrentPlayer();
    // The close result once closed (1 OK, -1 Cancel), else 0.
    virtual int Manage() override;
    virtual void DeleteProfile();
    virtual void DeleteProfileCheck();
    virtual int OKClick();
    virtual void CancelClick();
    virtual void ClickSound();
    void Draw() override;
    void Kill() override;

    // True while a message, question or the name prompt is open over the list.
    bool SubDialogOpen() const { return DialogOK || DialogYesNo || EnterName || NewPlayerQuestion; }

private:
    void ShowMessage(const std::string& message);
    // The list's place on the screen as the dialog slides.
    void PlaceList();
    void AcceptNewName(const std::string& name);
    std::string newName;
    float listX = 0, listY = 0;  // relative to the dialog
};
