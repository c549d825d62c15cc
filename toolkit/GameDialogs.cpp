/*
 * Builds the game's dialogs from the toolkit dialog classes in a fixed order. The background is
 * loaded from Game's image folder, and Dress sets the border, wrap, header and body style. The
 * menu is created, and DressButtons gives each named button its caption, colours, glow and click
 * picture. Finish sets sounds and transitions, starts the dialog and sets the buttons on the
 * bottom frame. FitBody and PlacePicture run only after Finish, because they work from the
 * dialog's placed position and the menu's final top.
 */
#include "toolkit/GameDialogs.h"

#include <algorithm>
#include <cmath>

#include "framework/Globals.h"
#include "framework/ProfileSelection.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitText.h"

// Characters refused in a player name beyond the file-name-safe set, given as raw bytes and
// appended to the name field's banned characters.
const char* const PLAYER_NAME_BANNED_CHARS =
    "[]^{}#@_\xC2\xA3\xE2\x82\xAC\xC5\xB8\xC3\xBF\xC3\x9D\xC3\xBD";

namespace {

std::shared_ptr<TGameImage> Background(const std::string& file) {
    // Without a Game, the file name is used as it stands, with no folder in front.
    std::string folder = Game ? Game->ImagePath : std::string();
    return TGameImage::Create(folder + file, -1, 0);
}

struct CaptionColours {
    TColor normal, hover, pressed;
};
constexpr int MENU_BOTTOM_MARGIN = 45;

// Hover is 20 lighter in each channel and pressed 20 darker, floored at 0.
const CaptionColours DARK{{62, 16, 0}, {82, 36, 20}, {42, 0, 0}};

// The parts every dialog shares: wrap, header, body style.
void Dress(TDialog& d, const std::string& header, int lineGap = 32, int captionOffsetY = 21,
           TColor bodyColour = TColor(240, 240, 240)) {
    d.Border = 90;
    // The wrap is the background width less 180, twice the 90-pixel border, so the body stays
    // inside the border on both sides.
    if (d.Background) d.SetWordWrap(d.Background->w - 180);
    d.DrawHighlight = 0;
    // An empty header skips the header label entirely.
    if (!header.empty()) {
        d.SetupTextHeader(header, 1, TColor::Create(255, 255, 255), nullptr,
                          FindGameFont("Header"));
        d.TextHeader->AutoScale(512);
    }
    d.SetupCaption(1, std::make_shared<TColor>(bodyColour), nullptr, FindGameFont("GUIFont"));
    d.Caption->LineGap = lineGap;
    d.CaptionCentreVert = 1;
    d.CaptionOffsetY = captionOffsetY;
}

void DressButtons(TMenu& menu, const std::vector<std::pair<std::string, std::string>>& captions) {
    menu.ChangeShadow(0, 0, 0, 0);
    auto font = FindGameFont("Button");
    for (const auto& [name, key] : captions) {
        auto b = menu.FindButton(name);
        // A name the menu lacks is skipped without error.
        if (!b) continue;
        b->LoadMouseClick("buttonDown", 350);
        b->SetFixedGlowOnMO(0.2f, 0.005f, 0);
        b->SetupCaption(ToolkitText(key), 1, std::make_shared<TColor>(DARK.normal), nullptr, font,
                        std::make_shared<TColor>(DARK.hover));
        b->Caption->AutoScale(96);
        b->SetupCaptionDown(std::make_shared<TColor>(DARK.pressed), 1.0f, 2, 2);
    }
}

constexpr float SMALLEST_BODY_SCALE = 0.7f;
constexpr float BODY_GAP = 4;
// The gold divider the dialog pictures carry under the header reaches this far down.
constexpr float DIVIDER_BOTTOM = 103;

// Writes the body smaller, a step at a time, until its lines take no more than room or it
// reaches the smallest size; each size is wrapped at wrap screen pixels.
void ShrinkToFit(TLabel& body, int wrap, float room) {
    // Seven sizes are tried: 1.0, 0.95, 0.9, 0.85, 0.8, 0.75 and 0.7. If none fits, the body stays
    // at 0.7.
    constexpr int STEPS = 6;  // 1.0 down to 0.7
    for (int step = 0; step <= STEPS; ++step) {
        const float scale = 1.0f - (1.0f - SMALLEST_BODY_SCALE) * static_cast<float>(step) / STEPS;
        body.Scale = scale;
        // The unscaled wrap grows as the scale drops, so the drawn lines still span wrap screen
        // pixels: 600 at 0.75 becomes 800.
        body.WordWrap = static_cast<int>(static_cast<float>(wrap) / scale);
        body.PreCalcWordWrap();
        // The drawn height is lines × line gap × scale: 8 lines at gap 32 take 256 pixels at 1.0
        // and 204.8 at 0.8, before rewrapping changes the count.
        if (static_cast<float>(body.TotalLines * body.LineGap) * scale <= room) return;
    }
}

// A body too long for the room between the header's divider and the buttons is moved into that
// room and, if it still does not fit, written smaller; one that fits stays where it was.
void FitBody(TDialog& d) {
    // Dialogs lacking a header, body or buttons are left alone, as are dialogs with a picture,
    // which lay their body out beside it instead.
    if (!d.Caption || !d.TextHeader || !d.Menu || d.Menu->Buttons.empty() || d.Picture) return;
    TLabel& body = *d.Caption;
    if (body.WordWrap <= 0) return;
    // Top and bottom are measured from the dialog's top edge. The body starts 4 pixels below
    // whichever is lower: the header's bottom or the divider at 103.
    const float top =
        std::max(d.TextHeader->Y + d.TextHeader->CalcHeight() - d.y, DIVIDER_BOTTOM) + BODY_GAP;
    const float bottom = d.Menu->CalcTop() - d.y - BODY_GAP;
    auto extent = [&body] {
        return static_cast<float>(body.TotalLines * body.LineGap) * body.Scale;
    };
    // This is where the centred body, moved by CaptionOffsetY, would begin: with h 400, extent 128
    // and offset 21, that is 200 − 64 + 21 = 157.
    const float placed = d.h / 2.0f - extent() / 2 + d.CaptionOffsetY;
    if (placed >= top && placed + extent() <= bottom) return;
    // The whole gap between top and bottom is the room, and the current wrap serves as the
    // on-screen width.
    ShrinkToFit(body, body.WordWrap, bottom - top);
    d.SetWordWrap(body.WordWrap);
    // Centres the body in the room: top 107, bottom 300 and h 400 give 203.5 − 200, which rounds
    // to an offset of 4.
    d.CaptionOffsetY = static_cast<int>(std::lround((top + bottom) / 2 - d.h / 2.0f));
    // Recomputes the layout so the new wrap and offset take effect.
    d.CalcAll();
}

void Finish(TDialog& d, const std::string& activateSound, const std::string& slideIn = "") {
    d.ActivateSound = activateSound;
    d.SlideInSound = slideIn;
    d.SlideOutSound = "SlideOut";
    d.SetTransitions(200, 200, 0.5f, 0, 5, 1, 1);
    // Start comes first, and the menu move below reads d.y and d.h as Start left them.
    d.Start();
    // The pictures leave a frame of about 45 pixels: the buttons sit on it, clear of the body.
    if (d.Menu && !d.Menu->Buttons.empty()) {
        float bottom = d.Menu->CalcTop() + d.Menu->CalcHeight();
        // SetY takes a new top, so the top shifts by the gap between the target bottom and the
        // current one. With dialog y 200 and h 400 the target is 555, and a menu spanning 500 to
        // 540 moves to a top of 515.
        d.Menu->SetY(d.Menu->CalcTop() + (d.y + d.h - MENU_BOTTOM_MARGIN) - bottom);
        // The menu's resting position after the move is kept in MenuOX and MenuOY.
        d.MenuOX = static_cast<int>(d.Menu->CalcLeft());
        d.MenuOY = static_cast<int>(d.Menu->CalcTop());
    }
    // Building the dialog took real time the logic must not catch up on.
    if (Game) Game->FixedRateLogic.Init();
}

// A plain message or question on one of the framed pictures with the divider under the header.
void FinishMessage(TDialog& d, const std::string& activateSound) {
    Finish(d, activateSound);
    // FitBody needs the menu's final top, which only Finish sets.
    FitBody(d);
}

std::shared_ptr<TDialogOK> OKDialog(const std::string& file, const std::string& header,
                                    const std::string& body) {
    auto d = TDialogOK::Create(body, Background(file));
    Dress(*d, header);
    d->MenuCreate("OK");
    DressButtons(*d->Menu, {{"OK", "Button OK"}});
    return d;
}

std::shared_ptr<TDialogYesNo> YesNoDialog(const std::string& file, const std::string& header,
                                          const std::string& body, const std::string& yesKey,
                                          const std::string& noKey) {
    auto d = TDialogYesNo::Create(body, Background(file));
    Dress(*d, header);
    // The two buttons are spaced by the dialog's own ButtonGap.
    d->MenuCreate(d->ButtonGap);
    DressButtons(*d->Menu, {{"Yes", yesKey}, {"No", noKey}});
    return d;
}

}  // namespace

std::shared_ptr<TDialogOK> CreateMessageDialog(const std::string& header, const std::string& body,
                                               const std::string& activateSound) {
    auto d = OKDialog("Dialogs/MessageDialog.png", header, body);
    FinishMessage(*d, activateSound);
    return d;
}

std::shared_ptr<TDialogOK> CreateErrorDialog(const std::string& message) {
    auto d = OKDialog("Dialogs/MessageDialog.png", ToolkitText("Error"), message);
    // Set after Dress, which gives every body the light default colour.
    d->Caption->Color = TColor::Create(207, 148, 154);
    FinishMessage(*d, "Error");
    return d;
}

std::shared_ptr<TDialogYesNo> CreateConfirmDialog(const std::string& question) {
    auto d = YesNoDialog("Dialogs/MessageDialog.png", ToolkitText("Confirm"), question,
                         "Button Yes", "Button No");
    FinishMessage(*d, "Confirm");
    return d;
}

std::shared_ptr<TDialogYesNo> CreateQuestionDialog(const std::string& header,
                                                   const std::string& body,
                                                   const std::string& yesKey,
                                                   const std::string& noKey) {
    auto d = YesNoDialog("Dialogs/MessageDialog.png", header, body, yesKey, noKey);
    FinishMessage(*d, "Confirm");
    return d;
}

std::shared_ptr<TDialogYesNo> CreateExitDialog() {
    auto d = YesNoDialog("Dialogs/Exit Dialog.png", ToolkitText("Game Exit Header"),
                         ToolkitText("Game Exit"), "Button Yes", "Button No");
    // CalcSize runs first so the body's line count is known: more than two lines puts the body at
    // offset 67, otherwise at 51.
    d->CalcSize();
    d->CaptionOffsetY = d->Caption->TotalLines > 2 ? 67 : 51;
    FinishMessage(*d, "Confirm");
    return d;
}

namespace {

// A picture at the dialog's left, the body wrapped in the room to its right. leftX is where the
// picture's centre sits from the dialog's left edge (a message's vignette overlaps the frame).
constexpr int PICTURE_TEXT_GAP = 20;
constexpr int PICTURE_RIGHT_MARGIN = 60;
// The body's room between the header and the button, and its centre's drop below the middle.
constexpr int PICTURE_BODY_MARGINS = 195;
constexpr int PICTURE_BODY_DROP = 3;

void BesidePicture(TDialog& d, const std::shared_ptr<TGameImage>& picture, int leftX) {
    if (!d.Background) return;
    // A background 800 wide, a picture 160 wide and leftX 120 give textLeft 220, textRight 740, a
    // wrap of 520 and CaptionOffsetX 480 − 400 = 80. Without a picture, the 90-pixel margins hold
    // on both sides.
    int textLeft = picture ? leftX + picture->w / 2 + PICTURE_TEXT_GAP : 90;
    int textRight = d.Background->w - (picture ? PICTURE_RIGHT_MARGIN : 90);
    int wrap = textRight - textLeft;
    d.Picture = picture;
    d.CaptionOffsetX = (textLeft + textRight) / 2 - d.Background->w / 2;
    d.CaptionOffsetY = PICTURE_BODY_DROP;
    // A long body is written smaller rather than spilling over the header or the button.
    auto& body = *d.Caption;
    // The room is the background height less the 195 pixels kept for the header and the button.
    ShrinkToFit(body, wrap, static_cast<float>(d.Background->h - PICTURE_BODY_MARGINS));
    d.SetWordWrap(body.WordWrap);
}

void PlacePicture(TDialog& d, int leftX) {
    if (!d.Picture) return;
    // Called after Finish, so d.x and d.y are the placed corner; the picture's centre sits leftX
    // in from the left edge and 6 pixels above the middle.
    d.PictureX = d.x + leftX;
    d.PictureY = d.y + d.h / 2 - 6;
}

constexpr int MESSAGE_PICTURE_X = 60;
constexpr int CHARACTER_PICTURE_X = 120;

}  // namespace

std::shared_ptr<TDialogOK> CreatePictureMessageDialog(const std::string& header,
                                                      const std::string& body,
                                                      const std::shared_ptr<TGameImage>& picture,
                                                      const std::string& activateSound) {
    // The wide frame: the picture and a story's few sentences side by side.
    auto d = OKDialog("Dialogs/Character Dialog.png", header, body);
    BesidePicture(*d, picture, MESSAGE_PICTURE_X);
    Finish(*d, activateSound);
    PlacePicture(*d, MESSAGE_PICTURE_X);
    return d;
}

std::shared_ptr<TDialogOK> CreateCharacterDialog(const std::string& header, const std::string& body,
                                                 const std::shared_ptr<TGameImage>& portrait,
                                                 const std::string& activateSound) {
    auto d = OKDialog("Dialogs/Character Dialog.png", header, body);
    BesidePicture(*d, portrait, CHARACTER_PICTURE_X);
    Finish(*d, activateSound);
    PlacePicture(*d, CHARACTER_PICTURE_X);
    return d;
}

std::shared_ptr<TDialogYesNo> CreateChooseDifficultyDialog() {
    auto d = YesNoDialog("Dialogs/InGameMenu.png", ToolkitText("Choose Difficulty"),
                         ToolkitText("Choose Difficulty Dialog"), "Button Normal", "Button Hard");
    // Escape would otherwise pick Hard for a player who only meant to look away.
    d->EscapeIsNo = 0;
    // Finish without FitBody: this body keeps the layout Dress gave it.
    Finish(*d, "Confirm");
    return d;
}

std::shared_ptr<TDialogTextInput> CreateEnterNameDialog(const std::string& initialName) {
    auto d = TDialogTextInput::Create(ToolkitText("Welcome Prompt"),
                                      Background("Dialogs/EnterYourNameDialog.png"), initialName,
                                      MAX_PROFILE_NAME_LENGTH, FindGameFont("GUIFont"));
    Dress(*d, ToolkitText("Enter Your Name"));
    // The greeting goes up to leave the field room above the buttons.
    d->CaptionOffsetY = -15;
    d->Gap = 15;
    d->MenuCreate();
    DressButtons(*d->Menu, {{"OK", "Button OK"}, {"Cancel", "Button Cancel"}});
    // The file-name-safe set comes first, and the name-only characters are added to it.
    d->TextInput.MakeCharsFileNameSafe();
    d->TextInput.BannedChars += PLAYER_NAME_BANNED_CHARS;
    d->TextInput.TypingSound = "Typing";
    // ProfileNameCheck judges the typed name, and ErrorDialogFunc builds an error dialog from a
    // message.
    d->ErrorCheckFunc = ProfileNameCheck;
    d->ErrorDialogFunc = [](const std::string& message) { return CreateErrorDialog(message); };
    // There is no activate sound; the slide-in sound is SlideIn.
    Finish(*d, "", "SlideIn");
    // No wider than the field's box.
    d->TextInput.MaxPixelWidth = d->w - 2 * d->Border - 2 * d->TextBorder;
    return d;
}

std::shared_ptr<TPlayerManager> CreatePlayerManager() {
    // Built without Dress and Finish: it sets the same sounds and transitions and restarts the
    // fixed-rate logic, but its buttons are not moved onto the bottom frame.
    auto d = TPlayerManager::Create(ToolkitText("Player Manager Header"),
                                    Background("Dialogs/SquareDialog.png"), FindGameFont("Header"),
                                    FindGameFont("GUIFont"));
    if (d->TextHeader) d->TextHeader->AutoScale(420);
    d->DrawHighlight = 0;
    d->FrontFrame = Background("Dialogs/PlayerList.png");
    d->ListBox.SelectedImage = Background("Dialogs/PlayerListRow.png");
    d->ListBox.MouseOverImage = Background("Dialogs/PlayerListRowMO.png");
    d->ListBox.TextColor = TColor(246, 238, 220);
    d->ListBox.SelectedColor = TColor(62, 16, 0);
    DressButtons(*d->Menu, {{"OK", "Button OK"},
                            {"Create", "Button Create"},
                            {"Delete", "Button Delete"},
                            {"Cancel", "Button Cancel"}});
    d->MessageCannotCreate = ToolkitText("Cannot Create");
    d->MessageCannotDelete = ToolkitText("Cannot Delete");
    d->MessageConfirmDelete = ToolkitText("Confirm Delete");
    d->ErrorDialogFunc = [](const std::string& message) { return CreateErrorDialog(message); };
    d->DialogYesNoFunc = [](const std::string& question) { return CreateConfirmDialog(question); };
    // The name prompt starts empty, and its int argument is ignored.
    d->EnterNamePromptFunc = [](int) { return CreateEnterNameDialog(""); };
    d->ExtraBannedChars = "";
    d->ActivateSound = "buttonclick";
    d->SlideInSound = "SlideIn";
    d->SlideOutSound = "SlideOut";
    d->SetTransitions(200, 200, 0.5f, 0, 5, 1, 1);
    d->Start();
    if (Game) Game->FixedRateLogic.Init();
    return d;
}

std::shared_ptr<TDialogOK> CreateShopDialog(const std::string& header, const std::string& body) {
    auto d = OKDialog("Dialogs/Shop Dialog.png", header, body);
    Finish(*d, "Confirm");
    return d;
}

std::shared_ptr<TDialogYesNo> CreateTryPlainCardsDialog() {
    auto d = YesNoDialog("Dialogs/PlainCardsDialog.png", "", ToolkitText("Try Plain Cards Body"),
                         "Button Yes", "Button No");
    std::string folder = Game ? Game->ImagePath : std::string();
    d->Picture = TGameImage::Create(folder + "DialogImages/PlainCardsDialogImage.png", -1, 1);
    // The picture sits at a fixed spot on the virtual screen, centred across it and 197 pixels
    // above its middle, not placed from the dialog.
    d->PictureX = VirtualWidth / 2;
    d->PictureY = VirtualHeight / 2 - 197;
    // There is no header, and FitBody is not called.
    Finish(*d, "Confirm");
    return d;
}

std::shared_ptr<TDialogYesNo> CreateResumeChapterDialog(int chapter) {
    auto d = YesNoDialog("Dialogs/MessageDialog.png", ToolkitText("Resume Chapter Header"),
                         ToolkitTextWith("Resume Chapter Body", std::to_string(chapter)),
                         "Button Yes", "Button No");
    FinishMessage(*d, "Confirm");
    return d;
}

std::shared_ptr<TButton> AddMenuButton(TMenu& menu, const std::string& name,
                                       const std::string& captionKey, int width, float captionScale,
                                       float x, float y, const std::string& image) {
    // Pictures default to the button's name. The pressed picture comes from Down.png if present,
    // else from _down.png, and _disabled.png is loaded when it exists.
    const std::string pictures = image.empty() ? name : image;
    auto b = menu.AddQuick(pictures, name);
    if (ToolkitFileExists(b->GetPath() + pictures + "Down.png"))
        b->LoadMouseClick(pictures + "Down", 200);
    else if (ToolkitFileExists(b->GetPath() + pictures + "_down.png"))
        b->LoadMouseClick(pictures + "_down", 200);
    if (ToolkitFileExists(b->GetPath() + pictures + "_disabled.png"))
        b->LoadDisabled(pictures + "_disabled", 1);
    if (!captionKey.empty()) {
        // The caption fits the given width, or 96. Names containing "Long" use 308 and "In-Game
        // Menu" uses 216, and the later test wins when both match.
        float fit = width > 0 ? static_cast<float>(width) : 96.0f;
        if (name.find("Long") != std::string::npos) fit = 308;
        if (name.find("In-Game Menu") != std::string::npos) fit = 216;
        b->SetupCaption(ToolkitText(captionKey), 1, std::make_shared<TColor>(DARK.normal), nullptr,
                        FindGameFont("Button"), std::make_shared<TColor>(DARK.hover));
        b->Caption->Scale = captionScale;
        b->Caption->AutoScale(fit);
        b->SetupCaptionDown(std::make_shared<TColor>(DARK.pressed), 1.0f, 2, 2);
    }
    b->SetFixedGlowOnMO(0.2f, 0.005f, 0);
    b->MoveTo(x, y);
    return b;
}

// Lets code outside the anonymous namespace give a menu the same button styling as the dialogs.
void DressDialogButtons(TMenu& menu,
                        const std::vector<std::pair<std::string, std::string>>& captions) {
    DressButtons(menu, captions);
}

// Exposes Finish, with both sounds, for dialogs built elsewhere.
void StartGameDialog(TDialog& d, const std::string& activateSound,
                     const std::string& slideInSound) {
    Finish(d, activateSound, slideInSound);
}
