/*
 * Keeps a list of strings with one selected index (Selected) and a first visible row (Top), and
 * turns each tick's keys, clicks and wheel into changes of those two. Select clamps the index and
 * calls ShowSelected, which scrolls just enough to keep the selected row visible. Manage records a
 * double click in doubleClicked, and it stays there until GetDoubleClicked reads and clears it.
 * Draw paints rows from Top down, with a background image or box and a text colour chosen by
 * selection and hover. Init sets the position, size, font and the Up/Down repeat timings.
 */
#include "toolkit/TListBox.h"

#include <algorithm>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "toolkit/ImageFontText.h"
#include "toolkit/ToolkitSound.h"

void TListBox::Init(float px, float py, int width, int linesShown, int lineGap,
                    std::shared_ptr<TBitmapFont> font) {
    x = px;
    y = py;
    w = width;
    LinesShown = linesShown;
    LineGap = lineGap;
    Font = std::move(font);
    UpRepeat.Create(400, 80);
    DownRepeat.Create(400, 80);
}

void TListBox::Add(const std::string& item) {
    Items.push_back(item);
}

void TListBox::Clear() {
    Items.clear();
    // Every index goes back to its "none" value, so no stale row points past the emptied list.
    Selected = -1;
    Top = 0;
    MouseOver = -1;
    lastClicked = doubleClicked = -1;
}

int TListBox::GetDoubleClicked() {
    // The value is cleared as it is read, so each double click is reported only once.
    int line = doubleClicked;
    doubleClicked = -1;
    return line;
}

void TListBox::Select(int index) {
    if (Items.empty()) {
        Selected = -1;
        return;
    }
    // Out-of-range requests are pinned to the ends: with 5 items, Select(9) picks 4 and Select(-3)
    // picks 0.
    Selected = std::clamp(index, 0, static_cast<int>(Items.size()) - 1);
    ShowSelected();
}

std::string TListBox::SelectedItem() const {
    // An empty string means nothing is selected, including after Clear.
    if (Selected < 0 || Selected >= static_cast<int>(Items.size())) return "";
    return Items[Selected];
}

void TListBox::ShowSelected() {
    // Scrolls the least needed: with LinesShown 8, Top 0 and Selected 10, Top becomes 3, so rows 3
    // to 10 show. The max keeps Top at 0 when Selected is -1.
    if (Selected < Top) Top = Selected;
    if (Selected >= Top + LinesShown) Top = Selected - LinesShown + 1;
    Top = std::max(0, Top);
}

int TListBox::ItemAt(float px, float py) const {
    // The hit area is LinesShown rows tall even when fewer items exist. Example: y 100, LineGap
    // 30, py 175 gives row 2, so the item is Top + 2.
    if (px < x || px >= x + w || py < y || py >= y + LinesShown * LineGap) return -1;
    int index = Top + static_cast<int>((py - y) / LineGap);
    // A point over empty rows below the last item counts as no item.
    return index < static_cast<int>(Items.size()) ? index : -1;
}

int TListBox::Manage() {
    if (!Game || Items.empty()) {
        MouseOver = -1;
        return 0;
    }
    int before = Selected;
    // Up from no selection or from the first row stays on row 0, and Down from -1 selects row 0
    // through Select's clamp.
    if (UpRepeat.GetKey(platform::keys::UP)) Select(Selected <= 0 ? 0 : Selected - 1);
    if (DownRepeat.GetKey(platform::keys::DOWN)) Select(Selected + 1);
    TMousePointer& m = Game->Mouse;
    int under = ItemAt(static_cast<float>(m.x), static_cast<float>(m.y));
    MouseOver = under;
    // sinceClick grows by Delta every tick and is compared with DoubleClickMs passed through
    // Game->CalcAnimLength, the same conversion used for the other timers here.
    sinceClick += Delta;
    if (under >= 0 && m.GetMh(true)) {
        if (under == lastClicked && sinceClick <= Game->CalcAnimLength(DoubleClickMs)) {
            doubleClicked = under;
            // Resetting lastClicked makes a third quick click start a new pair instead of a second
            // double click.
            lastClicked = -1;
        } else {
            lastClicked = under;
        }
        sinceClick = 0;
        Select(under);
    }
    int wheel = m.GetMouseZSpeed();
    if (wheel) {
        // The wheel scrolls the view without moving the selection. Example: 20 items and 8 lines
        // shown give maxTop 12.
        int maxTop = std::max(0, static_cast<int>(Items.size()) - LinesShown);
        Top = std::clamp(Top - wheel, 0, maxTop);
    }
    // The sound and the return value of 1 come only from a real change, so clicking the line
    // already selected returns 0 even when it completes a double click.
    if (Selected != before) {
        PlayToolkitSound(ClickSound);
        return 1;
    }
    return 0;
}

void TListBox::Draw() {
    if (!Game || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    for (int i = 0; i < LinesShown && Top + i < static_cast<int>(Items.size()); ++i) {
        int index = Top + i;
        float ly = y + static_cast<float>(i * LineGap);
        // The selected look wins over hover when the pointer is on the selected line.
        const TGameImage* back = index == Selected    ? SelectedImage.get()
                                 : index == MouseOver ? MouseOverImage.get()
                                                      : nullptr;
        if (back) {
            g.SetColor(255, 255, 255);
            g.SetAlpha(1);
            back->Draw(x + (w - back->w) / 2.0f, ly + (LineGap - back->h) / 2.0f);
        } else if (index == Selected) {
            SelectedBoxColor.Apply();
            g.DrawRect(x, ly, static_cast<float>(w), static_cast<float>(LineGap));
        }
        const TColor& c = index == Selected ? SelectedColor : TextColor;
        c.Apply();
        float tx = x + w / 2.0f;
        float ty = ly + LineGap / 2.0f;
        // Without a bitmap font the line is drawn with the image font instead, centred vertically
        // by the height of one letter and not scaled to fit.
        if (Font) {
            // A long name is drawn smaller rather than over the list's edges.
            float width = static_cast<float>(Font->StringWidth(Items[index]));
            // Example: w 300 leaves 288 of room, so a 360-wide name is drawn at scale 0.8.
            float room = static_cast<float>(w - 12);
            float scale = width > room && width > 0 ? room / width : 1.0f;
            g.SetScale(scale, scale);
            Font->Draw(Items[index], tx, ty, 1, 0, 1, 1, 0, 1);
            // The scale is reset so later drawing is not shrunk.
            g.SetScale(1, 1);
        } else
            DrawImageFontText(Items[index], tx, ty - ImageFontTextHeight("A") / 2, 1, 1, 0);
    }
    // White and opaque are restored for whatever draws next.
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
}
