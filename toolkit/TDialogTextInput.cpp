/*
 * A dialog that edits one line of text. Create calls Init, then SetupText, which builds the echo
 * label and the TTextInput field, and MenuCreate adds OK and Cancel. Each frame Manage runs the
 * base dialog and the field, then copies the field's text into the label. Enter or an OK click
 * goes through OKClickTest (trim, capitalise, error check, blank check) and ProcessOKClickedFunc
 * before closing with 1, and Escape or Cancel closes with -1. While DialogOK holds an error dialog
 * from ErrorDialogFunc, Manage runs only that dialog and resets the field once it goes.
 */
#include "toolkit/TDialogTextInput.h"

#include <algorithm>
#include <cctype>

#include "framework/Keyboard.h"
#include "framework/TGame.h"

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(
    const std::string& text, std::shared_ptr<TGameImage> background, const std::string& initialText,
    int maxLength, const std::shared_ptr<TBitmapFont>& font) {
    auto d = std::make_shared<TDialogTextInput>();
    d->Init(text, std::move(background), 0, 0, 0, 0);
    d->SetupText(initialText, maxLength, font);
    return d;
}

void TDialogTextInput::SetupText(const std::string& initialText, int maxLength,
                                 const std::shared_ptr<TBitmapFont>& font) {
    Text = TLabel::CreateSpecial(initialText, 0, 0, 0, 0, 0, font);
    TextInput.Init(1, initialText, 0, 0, font);
    TextInput.MaxLength = maxLength;
    TextInput.AllowNull = AllowNull;
    // The field starts inactive, and Manage only runs it while TextInput.Active is set.
    TextInput.Active = 0;
    if (Game) Game->BlockKeys = 0;
}

void TDialogTextInput::MenuCreate() {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3, 3, 0.4f);
    // OK and Cancel are 30 apart, and Manage and ClickSound later look them up by these names.
    Menu->AddPair("OK", "Cancel", 30);
    auto ok = Menu->FindButton("OK");
    if (ok) ok->OKButton = 0;  // Enter reaches the text field, which clicks OK itself
}

void TDialogTextInput::Start() {
    TDialog::Start();
    // AllowNull is a public field and may change between Create and Start, so it is copied to the
    // field again here.
    TextInput.AllowNull = AllowNull;
    TextInput.Reset();
}

void TDialogTextInput::CalcSize() {
    TDialog::CalcSize();
    // With no background the height is stacked from menu, echo text and caption, plus two gaps and
    // two borders; e.g. menu 40, text 20, caption 30, Gap 30, Border 10 gives 40+20+30+60+20 =
    // 170.
    if (!Background && Caption) {
        float textH = Text ? Text->CalcHeight() : 0;
        h = static_cast<int>((Menu ? Menu->CalcHeight() : 0) + textH + Caption->CalcHeight()) +
            2 * Gap + 2 * Border;
    }
}

void TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    // The field's top sits one Gap below the caption, or at the dialog's y when there is no
    // caption.
    float fieldY = Caption ? Caption->Y + Caption->CalcHeight() + Gap : static_cast<float>(y);
    // The box spans the inside of the borders but is never under 100 wide; e.g. w 300 and Border
    // 20 give 260, so FieldLeft is x+20, while w 100 gives 100 and FieldLeft x.
    FieldWidth = std::max(100, w - 2 * Border);
    FieldLeft = x + (w - FieldWidth) / 2;
    // A nonzero TextOX or TextOY overrides the computed position; 0 means use it.
    TextInput.X = TextOX ? TextOX : FieldLeft + TextBorder;
    TextInput.Y = TextOY ? TextOY : static_cast<int>(fieldY) + BoxBorderV + TextYOffset;
}

void TDialogTextInput::MenuPosition() {
    TDialog::MenuPosition();
}

int TDialogTextInput::ProcessOKClickedFunc() {
    if (!OKClickedFunc) return 1;
    return OKClickedFunc(*this) > 0 ? 1 : 0;
}

int TDialogTextInput::OKClickTest() {
    TextInput.Finish();
    std::string& t = TextInput.Text;
    // Spaces at either end are never meant (and a name is a file name).
    t.erase(0, std::min(t.size(), t.find_first_not_of(' ')));
    // E.g. "  Bob " loses its two leading spaces, then find_last_not_of gives 2 and the erase from
    // 3 drops the trailing one. An all-space string was already emptied by the first erase, so
    // npos+1 wraps to 0 and nothing more goes.
    t.erase(t.find_last_not_of(' ') + 1);
    // Only a lower-case first letter changes; the casts to unsigned char are what <cctype>
    // requires.
    if (UppercaseFirstChar && !t.empty() && std::islower(static_cast<unsigned char>(t[0])))
        t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    if (ErrorCheckFunc) {
        std::string message;
        // Only -1 refuses; the error dialog stored in DialogOK then takes over Manage until it
        // closes.
        if (ErrorCheckFunc(t, message) == -1) {
            if (ErrorDialogFunc) DialogOK = ErrorDialogFunc(message);
            return 0;
        }
    }
    // Empty text counts as blank, so with AllowNull 0 an empty or whitespace-only entry is refused
    // without a message.
    bool blank = std::all_of(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (!AllowNull && blank) return 0;
    return 1;
}

void TDialogTextInput::OKClick() {
    FlushKeyboard();
    if (Game) Game->Mouse.ClearMouseHit();
    Close(1);
}

void TDialogTextInput::CancelClick() {
    // Cancel finishes the field itself, because OKClickTest, which finishes it on the OK path,
    // never runs here.
    TextInput.Finish();
    FlushKeyboard();
    if (Game) Game->Mouse.ClearMouseHit();
    Close(-1);
}

void TDialogTextInput::ClickSound() {
    auto ok = Menu ? Menu->FindButton("OK") : nullptr;
    if (ok) ok->PlayClick();
}

int TDialogTextInput::Manage() {
    // While an error dialog is up, this dialog returns 0 each frame; when that dialog closes or
    // goes inactive it is dropped, menu states are cleared and the field is reset for another try.
    if (DialogOK) {
        DialogOK->Manage();
        if (DialogOK->CloseResult || !DialogOK->Active) {
            DialogOK.reset();
            if (Menu) Menu->ClearStates();
            TextInput.Reset();
        }
        return 0;
    }
    ManageCore();
    if (CloseResult) return CloseResult;
    if (!Active || Transitioning) return 0;
    auto ok = Menu ? Menu->FindButton("OK") : nullptr;
    auto cancel = Menu ? Menu->FindButton("Cancel") : nullptr;
    // A field result of 1 counts as OK and -1 as Cancel; with the field inactive r is 0, so only
    // button clicks act.
    int r = TextInput.Active ? TextInput.Manage() : 0;
    if (Text) Text->Text = TextInput.Text;
    bool okPressed = r == 1 || (ok && ok->Clicked);
    if (okPressed) {
        // Enter goes through the OK button as a click would.
        if (r == 1 && ok) ok->SimulateClick();
        if (OKClickTest() && ProcessOKClickedFunc()) {
            OKClick();
        } else if (!DialogOK) {
            TextInput.Reset();
        }
    } else if (r == -1 || (cancel && cancel->Clicked)) {
        if (r == -1 && cancel) cancel->SimulateClick();
        CancelClick();
    }
    return CloseResult;
}

void TDialogTextInput::Draw() {
    TDialog::Draw();
    if (!Active || !Game || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    if (DrawBox) {
        // Box height is the font's line gap, or 12 with no font, plus BoxBorderV above and below;
        // e.g. gap 20 and BoxBorderV 5 give 30, starting 5 above TextInput.Y.
        int fieldH = TextInput.BitmapFont ? TextInput.BitmapFont->GetLineGap() : 12;
        BoxColor.Apply();
        g.DrawRect(FieldLeft + OffsetX, TextInput.Y - BoxBorderV + OffsetY,
                   static_cast<float>(FieldWidth), static_cast<float>(fieldH + 2 * BoxBorderV));
        // Colour and alpha go back to opaque white after the box.
        g.SetColor(255, 255, 255);
        g.SetAlpha(1);
    }
    // The field takes the dialog's offsets so it moves with the dialog.
    TextInput.OffsetX = OffsetX;
    TextInput.OffsetY = OffsetY;
    TextInput.ForceDraw = 1;
    TextInput.Draw();
    // The error dialog is drawn last, over everything else.
    if (DialogOK) DialogOK->Draw();
}

void TDialogTextInput::Kill() {
    TDialog::Kill();
    if (TextInput.Active) TextInput.Finish();
    if (DialogOK) {
        DialogOK->Kill();
        DialogOK.reset();
    }
}
