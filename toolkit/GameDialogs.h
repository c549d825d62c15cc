#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/TDialogOK.h"
#include "toolkit/TDialogTextInput.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/TPlayerManager.h"

// The game's dialogs, each built, started and returned; the owning screen manages and draws
// it until its CloseResult is set. Texts are game-text keys unless said otherwise.

// A message with the caller's header and body (already texts, not keys).
std::shared_ptr<TDialogOK> CreateMessageDialog(const std::string& header, const std::string& body,
                                               const std::string& activateSound = "OKDialog");
std::shared_ptr<TDialogOK> CreateErrorDialog(const std::string& message);
std::shared_ptr<TDialogYesNo> CreateConfirmDialog(const std::string& question);
std::shared_ptr<TDialogYesNo> CreateExitDialog();
// A question with the caller's header and body (texts) and its two answers' caption keys.
std::shared_ptr<TDialogYesNo> CreateQuestionDialog(const std::string& header,
                                                   const std::string& body,
                                                   const std::string& yesKey,
                                                   const std::string& noKey);
// A message beside a picture (the story's messages during a hand); no picture, no room kept.
std::shared_ptr<TDialogOK> CreatePictureMessageDialog(const std::string& header,
                                                      const std::string& body,
                                                      const std::shared_ptr<TGameImage>& picture,
                                                      const std::string& activateSound = "");
// A character speaking beside their framed portrait.
std::shared_ptr<TDialogOK> CreateCharacterDialog(const std::string& header, const std::string& body,
                                                 const std::shared_ptr<TGameImage>& portrait,
                                                 const std::string& activateSound = "Confirm");
// Yes = normal, No = hard.
std::shared_ptr<TDialogYesNo> CreateChooseDifficultyDialog();
// The player's name, checked as a profile name when OK is pressed.
std::shared_ptr<TDialogTextInput> CreateEnterNameDialog(const std::string& initialName);
// The players: list, Create, Delete, OK, Cancel, with the game's messages and name prompt.
std::shared_ptr<TPlayerManager> CreatePlayerManager();
std::shared_ptr<TDialogOK> CreateShopDialog(const std::string& header, const std::string& body);
std::shared_ptr<TDialogYesNo> CreateTryPlainCardsDialog();
std::shared_ptr<TDialogYesNo> CreateResumeChapterDialog(int chapter);

// For dialogs built outside the toolkit (goals, hand results) to look like the rest: the
// Button-font captions (button name, caption key) with their hover and press colours, and the
// shared slide transitions and sounds, started with the buttons settled on the frame.
void DressDialogButtons(TMenu& menu,
                        const std::vector<std::pair<std::string, std::string>>& captions);
void StartGameDialog(TDialog& d, const std::string& activateSound,
                     const std::string& slideInSound = "");

// The game's menu buttons (title and the other menu screens): button name with the pictures
// name / name + "MO" and the click picture name + "Down" from the menu folder, its caption the
// text of captionKey at captionScale, fitted to width (0: 96 pixels), in the dark caption
// colours, a hover glow, then moved to (x, y). A non-empty image names the pictures instead of
// name.
std::shared_ptr<TButton> AddMenuButton(TMenu& menu, const std::string& name,
                                       const std::string& captionKey, int width, float captionScale,
                                       float x, float y, const std::string& image = "");

// The characters a player name may not hold besides the file-name-unsafe ones.
extern const char* const PLAYER_NAME_BANNED_CHARS;
