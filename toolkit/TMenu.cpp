/*
 * Holds an ordered list of buttons and builds a vertical stack from them: each add places the
 * button at NextY, then advances NextY and the running height h. Layout methods work out the
 * bounding box from the buttons' own positions and move every button by one shared offset, so
 * their relative layout is kept. Each Manage call clears MouseOverName and ClickedName and refills
 * them from the buttons' state. Clicked and MouseOver compare those names after SpriteNameKey, and
 * FindButton matches on the same key.
 */
#include "toolkit/TMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Globals.h"
#include "framework/TGame.h"

std::shared_ptr<TMenu> TMenu::Create(const std::string& moSound, const std::string& clickSound,
                                     float px, float py, int gap) {
    auto m = std::make_shared<TMenu>();
    m->Init(moSound, clickSound, px, py, gap);
    return m;
}

void TMenu::Init(const std::string& moSound, const std::string& clickSound, float px, float py,
                 int gap) {
    // Init empties Buttons without calling Kill on them, and puts NextY back at py so the first
    // button added sits at the top.
    Buttons.clear();
    x = px;
    y = py;
    Gap = gap;
    NextY = static_cast<int>(py);
    w = h = 0;
    SoundMouseOver = moSound;
    SoundClick = clickSound;
}

void TMenu::Kill() {
    for (auto& b : Buttons) b->Kill();
    Buttons.clear();
}

void TMenu::SetButtonCaptionRoundCoords(int round, int roundX, int roundY) {
    for (auto& b : Buttons)
        if (b->Caption) {
            b->Caption->RoundCoords = round;
            b->Caption->RoundXCoord = roundX;
            b->Caption->RoundYCoord = roundY;
        }
}

void TMenu::SetShadow(int on, float sx, float sy, float alpha) {
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
}

// SetShadow only changes the values used by later adds, and this pushes them to the buttons
// already present; ChangeShadow does both.
void TMenu::ResetShadow() {
    for (auto& b : Buttons) b->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
}

void TMenu::ChangeShadow(int on, float sx, float sy, float alpha) {
    SetShadow(on, sx, sy, alpha);
    ResetShadow();
}

void TMenu::SetAlpha(float a) {
    for (auto& b : Buttons) b->Alpha = a;
}

void TMenu::SetColor(const std::shared_ptr<TColor>& colour) {
    for (auto& b : Buttons) b->Color = colour;
}

std::shared_ptr<TButton> TMenu::DoAddNew(const std::string& n, const std::string& moName,
                                         const std::string& key, int frames) {
    auto b = std::make_shared<TButton>();
    b->UseMenuPath = 1;
    b->Load(n, moName, SoundMouseOver, SoundClick, frames);
    if (!key.empty()) b->SetName(key);
    b->CentreX(static_cast<float>(NextY));
    b->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    Buttons.push_back(b);
    return b;
}

// DoAddNew places a button but leaves NextY and h alone; this wrapper advances them, which AddPair
// does once for two buttons instead.
std::shared_ptr<TButton> TMenu::AddNew(const std::string& n, const std::string& moName,
                                       const std::string& key, int frames) {
    auto b = DoAddNew(n, moName, key, frames);
    IncreaseHeight(*b);
    return b;
}

std::shared_ptr<TButton> TMenu::AddButton(std::shared_ptr<TButton> button) {
    button->SoundMouseOver = SoundMouseOver;
    button->SoundClick = SoundClick;
    button->CentreX(static_cast<float>(NextY));
    button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    Buttons.push_back(button);
    IncreaseHeight(*button);
    return button;
}

void TMenu::IncreaseHeight(const TButton& button) {
    // Example: Gap 10, buttons 40 and 50 high. The first leaves h 40; the second makes it 40 + 50
    // + 10 = 100. The gap is counted only between buttons, because the button being measured is
    // already in Buttons.
    NextY += button.h + Gap;
    h += button.h;
    if (Buttons.size() > 1) h += Gap;
}

std::shared_ptr<TButton> TMenu::AddQuick(const std::string& n, const std::string& key) {
    // The hover image is the name plus "MO", so "Play" loads "Play" and "PlayMO".
    return AddNew(n, n + "MO", key);
}

std::shared_ptr<TButton> TMenu::AddQuickAuto(const std::string& n) {
    auto b = AddQuick(n);
    // Optional images are picked up only when the files exist in the button's folder, for example
    // "Play_disabled.png" and "Play_down.png".
    std::string folder = b->GetPath();
    if (ToolkitFileExists(folder + n + "_disabled.png")) b->LoadDisabled(n + "_disabled", 1);
    if (ToolkitFileExists(folder + n + "_down.png")) b->LoadMouseClick(n + "_down", 200);
    return b;
}

void TMenu::AddPair(const std::string& first, const std::string& second, int gap,
                    const std::string& prefix) {
    auto a = DoAddNew(prefix + first, prefix + first + "MO");
    auto b = DoAddNew(prefix + second, prefix + second + "MO");
    // The pair is centred as one block. Example: widths 100 and 120, gap 20 and VirtualWidth 800
    // give a total of 240, so the first button sits at 280 and the second at 400.
    float total = static_cast<float>(a->w + gap + b->w);
    a->MoveTo((VirtualWidth - total) / 2, static_cast<float>(NextY));
    b->MoveTo(a->x + static_cast<float>(a->w + gap), static_cast<float>(NextY));
    int taller = std::max(a->h, b->h);
    NextY += taller + Gap;
    h += taller;
    // Both buttons are already in Buttons, so more than two means earlier rows exist and one Gap
    // separates them.
    if (Buttons.size() > 2) h += Gap;
}

std::shared_ptr<TButton> TMenu::FindButton(const std::string& n) const {
    std::string key = SpriteNameKey(n);
    for (const auto& b : Buttons)
        if (b->name == key) return b;
    return nullptr;
}

void TMenu::RemoveButton(const std::string& n) {
    auto b = FindButton(n);
    if (!b) return;
    b->Kill();
    // The button is killed before it is removed, and only the first button with that name goes.
    Buttons.erase(std::find(Buttons.begin(), Buttons.end(), b));
}

void TMenu::StoreOriginalCoords() {
    OX = x;
    OY = y;
    for (auto& b : Buttons) b->StoreOriginalCoords();
}

float TMenu::CalcLeft() const {
    // An empty menu reports its stored x (and CalcTop its stored y) with a size of 0, so layout
    // calls on it do not work with the float limits.
    if (Buttons.empty()) return x;
    float best = std::numeric_limits<float>::max();
    for (const auto& b : Buttons) best = std::min(best, b->x);
    return best;
}

float TMenu::CalcTop() const {
    if (Buttons.empty()) return y;
    float best = std::numeric_limits<float>::max();
    for (const auto& b : Buttons) best = std::min(best, b->y);
    return best;
}

float TMenu::CalcWidth() const {
    if (Buttons.empty()) return 0;
    float right = std::numeric_limits<float>::lowest();
    for (const auto& b : Buttons) right = std::max(right, b->x + static_cast<float>(b->w));
    // Example: buttons at x 100 (w 50) and x 200 (w 80) give a right edge of 280 and a width of
    // 180.
    return right - CalcLeft();
}

float TMenu::CalcHeight() const {
    if (Buttons.empty()) return 0;
    float bottom = std::numeric_limits<float>::lowest();
    for (const auto& b : Buttons) bottom = std::max(bottom, b->y + static_cast<float>(b->h));
    return bottom - CalcTop();
}

void TMenu::CalcCoords() {
    x = CalcLeft();
    y = CalcTop();
    w = static_cast<int>(CalcWidth());
    h = static_cast<int>(CalcHeight());
}

void TMenu::SetX(float nx) {
    // Every button moves by the distance from the current left edge to nx, so the layout shifts as
    // a whole.
    float d = nx - CalcLeft();
    for (auto& b : Buttons) b->MoveBy(d, 0);
    x = nx;
}

void TMenu::SetY(float ny) {
    float d = ny - CalcTop();
    for (auto& b : Buttons) b->MoveBy(0, d);
    y = ny;
}

void TMenu::MoveTo(float nx, float ny) {
    SetX(nx);
    SetY(ny);
}

void TMenu::SetPairX(const std::string& first, const std::string& second, float nx) {
    auto a = FindButton(first), b = FindButton(second);
    if (!a) return;
    // The second button moves by the first one's offset, keeping their spacing; nothing moves if
    // the first is not found.
    float d = nx - a->x;
    a->MoveBy(d, 0);
    if (b) b->MoveBy(d, 0);
}

void TMenu::ScaleMenu(float sx, float sy) {
    for (auto& b : Buttons) {
        b->ScaleX = sx;
        b->ScaleY = sy;
        // Offsets are scaled from the menu origin: with x 100 and sx 2, a button at 150 moves to
        // 200. The stored original coordinates are scaled the same way.
        b->ox = x + (b->ox - x) * sx;
        b->oy = y + (b->oy - y) * sy;
        b->MoveTo(x + (b->x - x) * sx, y + (b->y - y) * sy);
    }
}

void TMenu::CentreHoriz() {
    // floor keeps the centred menu on whole pixels.
    SetX(std::floor((VirtualWidth - CalcWidth()) / 2));
}
void TMenu::CentreVert() {
    SetY(std::floor((VirtualHeight - CalcHeight()) / 2));
}
void TMenu::Centre() {
    CentreHoriz();
    CentreVert();
}

void TMenu::MakeColumn(int gap) {
    // This uses its own gap argument, not Gap, and leaves NextY and h unchanged; Centre then moves
    // the whole stack to the middle of the screen.
    float ny = 0;
    for (auto& b : Buttons) {
        b->MoveTo(0, ny);
        ny += static_cast<float>(b->h + gap);
    }
    Centre();
}

void TMenu::MakeRow(int gap) {
    float nx = 0;
    for (auto& b : Buttons) {
        b->MoveTo(nx, 0);
        nx += static_cast<float>(b->w + gap);
    }
    Centre();
}

void TMenu::ClearStates() {
    for (auto& b : Buttons) {
        b->Glow = 0;
        b->ClearClick();
        b->ClearMouseOver();
        b->ResetScaleOnMO();
    }
}

void TMenu::ClearScale() {
    for (auto& b : Buttons) b->ResetScaleOnMO();
}

void TMenu::ClearGlow() {
    for (auto& b : Buttons) b->Glow = 0;
}

void TMenu::ClearMouseClick() {
    for (auto& b : Buttons) b->ClearClick();
    ClickedName.clear();
}

void TMenu::ClearMouseOver() {
    for (auto& b : Buttons) b->ClearMouseOver();
    MouseOverName.clear();
}

bool TMenu::Clicked(const std::string& n) {
    if (ClickedName.empty() || ClickedName != SpriteNameKey(n)) return false;
    // With ClearClickedName set (the default), a click is reported to one query only. MouseOver
    // keeps its name by default and can be asked again.
    if (ClearClickedName) ClickedName.clear();
    return true;
}

bool TMenu::MouseOver(const std::string& n) {
    if (MouseOverName.empty() || MouseOverName != SpriteNameKey(n)) return false;
    if (ClearMouseOverName) MouseOverName.clear();
    return true;
}

int TMenu::ManageNoSound(int ox, int oy) {
    // The old setting is restored, so only this one call is silent.
    int saved = NoSound;
    NoSound = 1;
    int r = Manage(ox, oy);
    NoSound = saved;
    return r;
}

void TMenu::Precache() {
    for (auto& b : Buttons) b->Precache();
}

int TMenu::Manage(int ox, int oy) {
    // While a fade runs or input is off, only fixed-glow buttons are updated, and the names from
    // the last handled tick are kept.
    if ((Game && Game->Fading()) || !AcceptInput) {
        ManageFixedGlowOnly();
        return 0;
    }
    if (!Game || !Game->Mouse.Active) return 0;
    MouseOverName.clear();
    ClickedName.clear();
    // Copied: a click handler may change the menu while it is walked.
    std::vector<std::shared_ptr<TButton>> buttons = Buttons;
    for (auto& b : buttons) {
        b->offx = static_cast<float>(ox);
        b->offy = static_cast<float>(oy);
        if (NoSound)
            b->ManageNoSound();
        else
            b->Manage();
        // If several buttons report hover or a click, the last one in order wins.
        if (b->MouseOver) MouseOverName = b->name;
        if (b->Clicked) ClickedName = b->name;
    }
    return 1;
}

void TMenu::ManageFixedGlowOnly() {
    for (auto& b : Buttons)
        if (b->FixedGlowOnMO) b->ManageGlow();
}

void TMenu::ManageScaleOnMO() {
    for (auto& b : Buttons) b->ManageScaleOnMO();
}

void TMenu::Draw(int ox, int oy) {
    for (auto& b : Buttons) {
        // Draw passes the offsets again, since Manage and Draw can be given different values.
        b->offx = static_cast<float>(ox);
        b->offy = static_cast<float>(oy);
        b->Draw();
    }
}

void TMenu::Press() {
    // An empty menu ignores Press.
    if (!Buttons.empty()) Buttons.front()->SimulateClick();
}
