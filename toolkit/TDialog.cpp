/*
 * Runs a modal dialog box. Init and the setup methods fill in the caption, header and pictures.
 * Start sizes and places the box, positions its menu and takes over the escape key, and on each
 * tick Manage advances the slide or fade transitions before letting the menu act. Close starts the
 * out transition; when it ends, or at once if there is none, Finalise deactivates the dialog and
 * publishes CloseResult. Draw adds the slide offset to every part, so the box and its contents
 * move together.
 */
#include "toolkit/TDialog.h"

#include <cmath>
#include <numbers>

#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TRandom.h"
#include "toolkit/TextState.h"
#include "toolkit/ToolkitSound.h"

namespace {
float SinDeg(float d) {
    return std::sin(d * std::numbers::pi_v<float> / 180.0f);
}
platform::Graphics* Gfx() {
    return Game && Game->Gfx ? Game->Gfx.get() : nullptr;
}
}  // namespace

// A non-zero width fixes the width, so CalcSize wraps the text to it instead of growing the box.
void TDialog::Init(const std::string& text, std::shared_ptr<TGameImage> background, int dw, int dh,
                   int dx, int dy) {
    Caption = TLabel::CreateSpecial(text, 0, 0, 1, 0, 0);
    Background = std::move(background);
    DialogColor = TColor(150, 150, 150, 1.0f);
    w = dw;
    h = dh;
    if (dw) FixedWidth = 1;
    x = dx;
    y = dy;
}

// Drops pending keys and mouse hits so the input that ended a transition does not act on the menu
// next tick.
void TDialog::ClearHits() {
    FlushKeyboard();
    if (Game) Game->Mouse.ClearMouseHit();
}

void TDialog::SetupCaption(int imageFont, std::shared_ptr<TColor> colour,
                           std::shared_ptr<TShadow> shadow,
                           std::shared_ptr<TBitmapFont> bitmapFont) {
    if (!Caption) Caption = TLabel::CreateSpecial("", 0, 0, 1, 0, 0);
    Caption->Init(imageFont, std::move(colour), std::move(shadow), 0, std::move(bitmapFont),
                  nullptr, "caption");
}

void TDialog::SetupTextHeader(const std::string& text, int imageFont,
                              std::shared_ptr<TColor> colour, std::shared_ptr<TShadow> shadow,
                              std::shared_ptr<TBitmapFont> bitmapFont) {
    TextHeader = TLabel::CreateSpecial(text, 0, 0, 1, 0, 0);
    TextHeader->Init(imageFont, std::move(colour), std::move(shadow), 0, std::move(bitmapFont),
                     nullptr, "header");
}

// Slide 5 picks a random direction from 1 to 4, drawn again on each Start.
void TDialog::SetSlide(int slide, int sine) {
    SlideRandom = slide == 5;
    Slide = SlideRandom ? EffectsRandom.Rand(1, 4) : slide;
    SlideSine = sine;
}

// The in transition starts here, so the offset is computed at once and the first frame already
// draws off-screen.
void TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int sine,
                             int playSound) {
    SetSlide(slide, sine);
    if (inMs > 0) {
        TransitionIn = std::make_shared<TAnimation>();
        TransitionIn->Init(inMs);
        TransitionIn->Start();
        Transitioning = 1;
        CalcOffset();
        if (playSound) PlayToolkitSound(SlideInSound);
    }
    if (outMs > 0) {
        TransitionOut = std::make_shared<TAnimation>();
        TransitionOut->Init(outMs);
    }
    DimBackground = dim;
    FadeDialog = fade;
}

void TDialog::CalcAll() {
    CalcSize();
    CalcXY();
    SetLabelsXY();
}

// A background decides the size; otherwise the width fits the caption plus two borders unless it
// is fixed. A fixed-width dialog wraps at WordWrapWidth, or at the inner width when there is none:
// w 300 with Border 20 wraps at 260.
void TDialog::CalcSize() {
    if (!Caption) return;
    float bodyW = Caption->CalcWidth();
    if (Background) {
        w = Background->w;
        h = Background->h;
    } else if (!FixedWidth) {
        w = static_cast<int>(bodyW) + 2 * Border;
    }
    if (FixedWidth && CallPreCalcWordWrap) {
        if (WordWrapWidth > 0 && bodyW > WordWrapWidth) {
            Caption->WordWrap = WordWrapWidth;
            Caption->PreCalcWordWrap();
        } else if (WordWrapWidth == 0 && bodyW > w - 2 * Border) {
            Caption->WordWrap = w - 2 * Border;
            Caption->PreCalcWordWrap();
        }
    }
    // Wrapping that was set elsewhere but not yet laid out is computed here, so CalcHeight in
    // SetLabelsXY sees it.
    if (Caption->WordWrap > 0 && Caption->TotalLines == 0) Caption->PreCalcWordWrap();
}

void TDialog::CalcXY() {
    if (!Centre) return;
    x = (VirtualWidth - w) / 2;
    y = (VirtualHeight - h) / 2;
}

// c is 1 when the box is fully off-screen and 0 when it is in place. Slide 1 goes up, 2 right, 3
// down and 4 left, each ending SlideExtra past the edge; for slide 1 the top ends at -h -
// SlideExtra. With sine easing on the way in, r 0.5 gives c = 1 - sin 45 = 0.293.
void TDialog::CalcOffset() {
    OffsetX = OffsetY = 0;
    TAnimation* t = Transitioning == 1   ? TransitionIn.get()
                    : Transitioning == 2 ? TransitionOut.get()
                                         : nullptr;
    if (!t || Slide < 1 || Slide > 4) return;
    float r = t->GetRatio();
    float c;
    if (Transitioning == 1)
        c = SlideSine ? 1 - SinDeg((1 - r) * 90) : r;
    else
        c = SlideSine ? 1 - SinDeg(r * 90) : 1 - r;
    float sw = static_cast<float>(VirtualWidth), sh = static_cast<float>(VirtualHeight);
    switch (Slide) {
        case 1:
            OffsetY = c * (-y - h - SlideExtra);
            break;
        case 2:
            OffsetX = c * (sw + SlideExtra - x);
            break;
        case 3:
            OffsetY = c * (sh + SlideExtra - y);
            break;
        case 4:
            OffsetX = c * (-x - w - SlideExtra);
            break;
        default:
            break;
    }
}

void TDialog::HeaderLoad(const std::string& n, int hx, int hy) {
    std::string folder = Game ? Game->ImagePath : std::string();
    Header = TSprite::Create(TGameImage::Create(folder + n + Ext, -1, 0), static_cast<float>(hx),
                             static_cast<float>(hy));
}

// The caption is centred horizontally. It is centred vertically when asked or when wrapped;
// otherwise it starts one border below the top. CentreVertically is cleared because Y is already
// centred. Non-zero CaptionOX/OY replace the position before the offsets are added.
void TDialog::SetLabelsXY() {
    if (Caption) {
        float bodyH = Caption->CalcHeight();  // already at the caption's scale
        Caption->X = static_cast<float>(x + w / 2);
        bool vert = CaptionCentreVert || Caption->WordWrap > 0;
        Caption->Y = vert ? y + h / 2.0f - bodyH / 2 : static_cast<float>(y + Border);
        Caption->CentreVertically = 0;
        if (CaptionOX) Caption->X = static_cast<float>(CaptionOX);
        if (CaptionOY) Caption->Y = static_cast<float>(CaptionOY);
        Caption->X += CaptionOffsetX;
        Caption->Y += CaptionOffsetY;
    }
    if (TextHeader) {
        TextHeader->X = static_cast<float>(x + w / 2);
        TextHeader->Y = static_cast<float>(y + Border / 2);
    }
}

int TDialog::MenuGetCentredX() const {
    if (!Menu) return x;
    return x + (w - static_cast<int>(Menu->CalcWidth())) / 2;
}

// Explicit MenuOX/MenuOY win; otherwise the menu is centred, with its bottom one border above the
// dialog bottom.
void TDialog::MenuPosition() {
    if (!Menu || Menu->Buttons.empty()) return;
    if (MenuOX || MenuOY) {
        Menu->MoveTo(static_cast<float>(MenuOX), static_cast<float>(MenuOY));
        return;
    }
    Menu->MoveTo(static_cast<float>(MenuGetCentredX()),
                 static_cast<float>(y + h - Border) - Menu->CalcHeight());
}

// Saves the game's escape setting before forcing it on; Finalise restores it only when
// ReenableEscapeKey is set.
void TDialog::Start() {
    CalcAll();
    MenuPosition();
    if (Game) {
        OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
        Game->IgnoreEscapeKey = 1;
    }
    Active = 1;
    CloseResult = 0;
    if (SlideRandom) Slide = EffectsRandom.Rand(1, 4);
    CalcOffset();
}

void TDialog::SetLabelRounding(int roundX, int roundY) {
    for (auto* l : {&Caption, &TextHeader}) {
        if (!*l) continue;
        (*l)->RoundCoords = roundX && roundY ? 1 : 0;
        (*l)->RoundXCoord = roundX;
        (*l)->RoundYCoord = roundY;
    }
}

// Returns 1 on the tick the out transition ends, after Finalise. When the in transition ends, a
// fading dialog goes fully opaque, then the activate sound plays, the completion callback runs and
// input is cleared.
int TDialog::ManageTransitions() {
    if (Transitioning == 1 && TransitionIn) {
        TransitionIn->Manage();
        if (!TransitionIn->Active) {
            Transitioning = 0;
            if (FadeDialog) SetAlphas(1);
            PlayToolkitSound(ActivateSound);
            if (TransitionCompleteUserFunction) TransitionCompleteUserFunction(*this);
            ClearHits();
        }
    } else if (Transitioning == 2 && TransitionOut) {
        TransitionOut->Manage();
        if (!TransitionOut->Active) {
            if (FadeDialog) SetAlphas(0);
            Transitioning = 0;
            ClearHits();
            Finalise();
            return 1;
        }
    }
    // During a vertical slide only X is rounded, and during a horizontal one only Y, so the moving
    // axis is left unrounded.
    bool vertical = Slide == 1 || Slide == 3, horizontal = Slide == 2 || Slide == 4;
    if (!Transitioning || (!vertical && !horizontal))
        SetLabelRounding(1, 1);
    else if (vertical)
        SetLabelRounding(1, 0);
    else
        SetLabelRounding(0, 1);
    CalcOffset();
    return 0;
}

int TDialog::ManageCore() {
    if (!Active) return 0;
    if (ManageTransitions()) return 1;
    if (!Menu) return 0;
    // While the dialog is disabled or closing, the menu only updates its fixed glow. During the in
    // transition it gets no update; otherwise it is managed at the current slide offset.
    if (Disabled || Transitioning == 2)
        Menu->ManageFixedGlowOnly();
    else if (!Transitioning)
        Menu->Manage(static_cast<int>(OffsetX), static_cast<int>(OffsetY));
    return 0;
}

// Returns whether the dialog is still open, so 0 once Finalise has run.
int TDialog::Manage() {
    ManageCore();
    return Active;
}

void TDialog::SetAlphas(float a) {
    Alpha = a;
    if (Menu) Menu->SetAlpha(a);
    if (Caption) Caption->Alpha = a;
    if (TextHeader) TextHeader->Alpha = a;
    if (Header) Header->Alpha = a;
}

void TDialog::SetWordWrap(int width) {
    FixedWidth = 1;
    WordWrapWidth = width;
}

// Draws a half-alpha white line along the top and left edges.
void TDialog::DoDrawHighlight(float alpha) {
    platform::Graphics* g = Gfx();
    if (!DrawHighlight || !g) return;
    g->SetColor(255, 255, 255);
    g->SetAlpha(alpha * 0.5f);
    float px = x + OffsetX, py = y + OffsetY;
    g->DrawLine(px, py, px + w - 1, py);
    g->DrawLine(px, py, px, py + h - 1);
    g->SetAlpha(1);
}

// Scale and rotation apply only to this picture and are reset afterwards; a null picture is
// skipped.
void TDialog::DrawPicture(const std::shared_ptr<TGameImage>& img, int px, int py, float scale,
                          float angle, const std::shared_ptr<TShadow>& shadow, float alpha) {
    platform::Graphics* g = Gfx();
    if (!img || !g) return;
    g->SetScale(scale, scale);
    g->SetRotation(angle);
    float dx = px + OffsetX, dy = py + OffsetY;
    if (shadow) {
        g->SetColor(0, 0, 0);
        g->SetAlpha(shadow->Alpha * alpha);
        img->Draw(dx + shadow->X, dy + shadow->Y);
        g->SetColor(255, 255, 255);
    }
    g->SetAlpha(alpha);
    img->Draw(dx, dy);
    g->SetScale(1, 1);
    g->SetRotation(0);
    g->SetAlpha(1);
}

// Fade alpha and background dim both follow the running transition, and the dim rectangle covers
// the whole virtual screen behind the box. Parts draw back to front: dim, box with shadow,
// highlight, header picture, text header, caption, pictures, menu.
void TDialog::Draw() {
    platform::Graphics* g = Gfx();
    if (!Active || !g) return;
    float alpha = 1;
    if (FadeDialog && Transitioning == 1 && TransitionIn) alpha = TransitionIn->GetRatioInv();
    if (FadeDialog && Transitioning == 2 && TransitionOut) alpha = TransitionOut->GetRatio();
    float dim = DimBackground;
    if (Transitioning == 1 && TransitionIn) dim *= TransitionIn->GetRatioInv();
    if (Transitioning == 2 && TransitionOut) dim *= TransitionOut->GetRatio();
    g->SetBlend(platform::BlendMode::Alpha);
    if (dim > 0) {
        g->SetColor(0, 0, 0);
        g->SetAlpha(dim);
        g->DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
        g->SetColor(255, 255, 255);
    }
    float px = x + OffsetX, py = y + OffsetY;
    if (Background) {
        if (Shadow) {
            g->SetColor(0, 0, 0);
            g->SetAlpha(Shadow->Alpha * alpha);
            Background->Draw(px + Shadow->X, py + Shadow->Y);
            g->SetColor(255, 255, 255);
        }
        g->SetAlpha(alpha);
        Background->Draw(px, py);
    } else {
        if (Shadow) {
            g->SetColor(0, 0, 0);
            g->SetAlpha(Shadow->Alpha * alpha);
            g->DrawRect(px + Shadow->X, py + Shadow->Y, static_cast<float>(w),
                        static_cast<float>(h));
        }
        g->SetColor(DialogColor.R, DialogColor.G, DialogColor.B);
        g->SetAlpha(DialogColor.Alpha * alpha);
        g->DrawRect(px, py, static_cast<float>(w), static_cast<float>(h));
        g->SetColor(255, 255, 255);
    }
    DoDrawHighlight(alpha);
    g->SetAlpha(1);
    if (Header) {
        // The header sprite is shifted by the slide offset for this draw only and then put back,
        // so its stored position stays unchanged.
        float hx = Header->x, hy = Header->y;
        Header->x += OffsetX;
        Header->y += OffsetY;
        Header->Alpha = alpha;
        Header->Draw();
        Header->x = hx;
        Header->y = hy;
    }
    if (TextHeader) {
        TextHeader->Alpha = alpha;
        TextHeader->Draw(OffsetX, OffsetY, 1);
    }
    if (Caption) {
        Caption->Alpha = alpha;
        Caption->Draw(OffsetX, OffsetY, 1);
    }
    TextAlpha = 1;
    DrawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow, alpha);
    DrawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow,
                alpha);
    if (Menu && MenuShow) {
        if (FadeDialog) Menu->SetAlpha(alpha);
        Menu->Draw(static_cast<int>(OffsetX), static_cast<int>(OffsetY));
    }
    g->SetAlpha(1);
    g->SetColor(255, 255, 255);
}

// The close callback can read CloseResultTemp. Without an out transition, the dialog finishes now
// and returns result. Otherwise it returns 0, and the result reaches CloseResult when Manage sees
// the transition end.
int TDialog::Close(int result) {
    CloseResultTemp = result;
    if (CloseUserFunction) CloseUserFunction(*this);
    if (!TransitionOut) {
        Finalise();
        return result;
    }
    TransitionOut->Start();
    Transitioning = 2;
    PlayToolkitSound(SlideOutSound);
    CalcOffset();
    return 0;
}

// CloseResult is published only here, so after Start it stays 0 until the dialog has fully closed.
void TDialog::Finalise() {
    Active = 0;
    if (ReenableEscapeKey && Game) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
    CloseResult = CloseResultTemp;
}

// Releases the pictures, header and menu and clears the sound names; Caption and TextHeader are
// kept.
void TDialog::Kill() {
    Background.reset();
    Picture.reset();
    Picture2.reset();
    Header.reset();
    if (Menu) {
        Menu->Kill();
        Menu.reset();
    }
    ActivateSound.clear();
    SlideInSound.clear();
    SlideOutSound.clear();
}
