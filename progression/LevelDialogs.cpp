/*
 * Keeps one module-wide table of story dialog rows and answers lookups on it. CreateDialogData
 * fills the table from text keys, and LoadDialogImages then puts each row's picture into the image
 * bank. The Get and Has calls search the table by chapter, hand and moment. GetDialog takes the
 * first matching row and lets the current profile's hint list refuse or record it. It then builds
 * a framed character dialog for story items and the shop, or a picture message for the rest; until
 * CreateDialogData runs, or after Clear, every lookup finds nothing.
 */
#include "progression/LevelDialogs.h"

#include <array>

#include "framework/TGame.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/ToolkitText.h"

namespace {

// Shared by every static method; Find returns the first match, so the order in which rows are
// added decides which of two matching rows wins.
std::vector<LevelDialogInfo> rows;

// Who speaks when a chapter's story item is found (items 1..10), and who has a word in the
// shop as chapters 2..20 open; each is shown framed beside the words.
const std::array<const char*, 10> STORY_ITEM_SPEAKERS = {
    "Mama", "Edmund", "LadyRosewick", "Polly", "Edmund", "Mama", "Kitty", "Polly", "Bella", "Kitty",
};
// Entry i speaks in the shop of chapter i + 2.
const std::array<const char*, 19> SHOP_SPEAKERS = {
    "Mama",         "Kitty",   "Mama",   "LadyRosewick", "Edmund",  "Kitty", "Polly",
    "LadyRosewick", "Mama",    "Polly",  "Lavinia",      "Kitty",   "Mama",  "Polly",
    "Edmund",       "Lavinia", "Edmund", "LadyRosewick", "Lavinia",
};

// Picture name of a framed speaker: "Mama" gives "Frame Mama".
std::string FrameOf(const std::string& character) {
    return "Frame " + character;
}

}  // namespace

void LevelDialogs::AddDialog(const std::string& titleKey, const std::string& textKey, int chapter,
                             int hand, int timing, int hintID, const std::string& picture) {
    LevelDialogInfo row;
    row.title = ToolkitText(titleKey);
    row.text = ToolkitText(textKey);
    row.LevelNo = chapter;
    row.Hand = hand;
    row.DialogTiming = timing;
    row.HintID = hintID;
    row.PictureFile = picture;
    // Only pre-hand and shop rows carry the "Confirm" sound; the others get an empty name.
    bool confirm = timing == LevelDialogInfo::PRE_LEVEL || timing == LevelDialogInfo::SHOP_SCREEN;
    row.SoundName = confirm ? "Confirm" : "";
    rows.push_back(std::move(row));
}

void LevelDialogs::CreateDialogData() {
    // Cleared first so a second build does not append duplicates that Find would never reach.
    rows.clear();
    using Info = LevelDialogInfo;
    AddDialog("StoryMessageHeader1", "StoryMessageText1", 1, 2, Info::PRE_LEVEL, -1, "story1");
    for (int chapter = 1; chapter <= MAX_CHAPTERS; ++chapter) {
        int item = TSaveData::StoryItemOfChapter(chapter);
        // Chapters whose item number falls outside 1..10 get no row; the check also keeps the
        // speaker lookup inside the array.
        if (item < 1 || item > static_cast<int>(STORY_ITEM_SPEAKERS.size())) continue;
        std::string n = std::to_string(item);
        // Item 3 gives keys StoryItemFoundHeader3 and StoryItemFoundText3 with the picture "Frame
        // LadyRosewick".
        AddDialog("StoryItemFoundHeader" + n, "StoryItemFoundText" + n, chapter, 0,
                  Info::STORY_ITEM_FOUND, -1,
                  FrameOf(STORY_ITEM_SPEAKERS[static_cast<size_t>(item - 1)]));
    }
    struct Found {
        int chapter, hand;
        const char* picture;
    };
    const Found found[] = {{1, 2, "Found Fan1"},           {2, 3, "Found Cupid"},
                           {4, 5, "Found Pearl Necklace"}, {12, 7, "Found Tea Set"},
                           {16, 2, "Found Mirror"},        {19, 10, "Found Fan3"}};
    // n numbers both the text key and the hint, so the six finds take hints 1..6 and share one
    // header key.
    int n = 1;
    for (const Found& f : found) {
        AddDialog("FoundItemMessageHeader", "FoundItemMessageText" + std::to_string(n), f.chapter,
                  f.hand, Info::MID_LEVEL, n, f.picture);
        ++n;
    }
    for (size_t i = 0; i < SHOP_SPEAKERS.size(); ++i) {
        std::string k = std::to_string(i + 1);
        // i = 0 gives keys ShopMessage1Header and ShopMessage1 for chapter 2 with hint 21; i = 18
        // gives chapter 20 with hint 39.
        int chapter = static_cast<int>(i) + 2;
        AddDialog("ShopMessage" + k + "Header", "ShopMessage" + k, chapter, 0, Info::SHOP_SCREEN,
                  20 + static_cast<int>(i) + 1, FrameOf(SHOP_SPEAKERS[i]));
    }
}

void LevelDialogs::LoadDialogImages() {
    for (const auto& row : rows) {
        // A picture shared by several rows, such as "Frame Mama", loads only once; rows without a
        // picture are skipped.
        if (row.PictureFile.empty() || ImageBank.Find(row.PictureFile, 1)) continue;
        ImageBank.Load("DialogImages/" + row.PictureFile, row.PictureFile);
    }
}

const std::vector<LevelDialogInfo>& LevelDialogs::Rows() {
    return rows;
}

void LevelDialogs::Clear() {
    rows.clear();
}

// Hand 0 on either side matches any hand: the opening row has hand 2, so Find(1, 1, PRE_LEVEL)
// returns null while hands 0 and 2 return it.
const LevelDialogInfo* LevelDialogs::Find(int chapter, int hand, int timing) {
    for (const auto& row : rows)
        if (row.DialogTiming == timing && row.LevelNo == chapter &&
            (hand == 0 || row.Hand == 0 || row.Hand == hand))
            return &row;
    return nullptr;
}

bool LevelDialogs::HintAllows(const LevelDialogInfo& row) {
    if (row.HintID == -1) return true;
    auto profile = Game ? Game->CurrentProfile : nullptr;
    if (!profile) return true;
    size_t i = static_cast<size_t>(row.HintID);
    // A hint number past the end of the profile's list refuses the row, as does a list entry of 1;
    // with no game or profile every row is let through.
    return i < profile->HintsShown.size() && profile->HintsShown[i] != 1;
}

bool LevelDialogs::HasDialog(int chapter, int hand, int timing) {
    const LevelDialogInfo* row = Find(chapter, hand, timing);
    return row && HintAllows(*row);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetDialog(int chapter, int hand, int timing,
                                                   int ignoreHint) {
    const LevelDialogInfo* row = Find(chapter, hand, timing);
    if (!row) return nullptr;
    // A non-zero ignoreHint skips both the check and the marking, so the row can be shown again.
    if (!ignoreHint) {
        if (!HintAllows(*row)) return nullptr;
        if (row->HintID != -1 && Game && Game->CurrentProfile)
            Game->CurrentProfile->ShowHint(row->HintID, 0);
    }
    // Null when the row has no picture or its picture was never loaded into the bank.
    auto picture = row->PictureFile.empty() ? nullptr : ImageBank.Find(row->PictureFile, 1);
    if (timing == LevelDialogInfo::STORY_ITEM_FOUND || timing == LevelDialogInfo::SHOP_SCREEN)
        return CreateCharacterDialog(row->title, row->text, picture, row->SoundName);
    return CreatePictureMessageDialog(row->title, row->text, picture, row->SoundName);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetPreLevelDialog(int chapter, int hand) {
    return GetDialog(chapter, hand, LevelDialogInfo::PRE_LEVEL, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetMidLevelDialog(int chapter, int hand) {
    return GetDialog(chapter, hand, LevelDialogInfo::MID_LEVEL, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetPostLevelDialog(int chapter, int hand) {
    // Finds a row only if one was added with POST_LEVEL timing; CreateDialogData adds none.
    return GetDialog(chapter, hand, LevelDialogInfo::POST_LEVEL, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetStoryItemDialog(int chapter) {
    return GetDialog(chapter, 0, LevelDialogInfo::STORY_ITEM_FOUND, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetShopLevelDialog(int chapter, int ignoreHint) {
    return GetDialog(chapter, 0, LevelDialogInfo::SHOP_SCREEN, ignoreHint);
}

bool LevelDialogs::HasShopLevelDialog(int chapter) {
    return HasDialog(chapter, 0, LevelDialogInfo::SHOP_SCREEN);
}
