#pragma once
#include <memory>
#include <string>
#include <vector>

#include "progression/LevelDialogInfo.h"

class TDialogOK;

// The story's one-off dialogs: a message before a hand, a find in the middle of a hand, the
// chapter's story item found, and a word in the shop when a chapter's items go on sale. A row
// with a hint number is shown once per profile.
class LevelDialogs {
public:
    static void AddDialog(const std::string& titleKey, const std::string& textKey, int chapter,
                          int hand, int timing, int hintID, const std::string& picture);
    // The table, built once the game text is read.
    static void CreateDialogData();
    // Each row's picture into the image bank, under its own name.
    static void LoadDialogImages();
    static const std::vector<LevelDialogInfo>& Rows();
    static void Clear();

    // The row that would be shown now (hand 0 asks for any hand), without marking its hint.
    static bool HasDialog(int chapter, int hand, int timing);
    // The dialog, built and started, or none; a row with a hint marks it shown unless
    // ignoreHint.
    static std::shared_ptr<TDialogOK> GetDialog(int chapter, int hand, int timing, int ignoreHint);
    static std::shared_ptr<TDialogOK> GetPreLevelDialog(int chapter, int hand);
    static std::shared_ptr<TDialogOK> GetMidLevelDialog(int chapter, int hand);
    static std::shared_ptr<TDialogOK> GetPostLevelDialog(int chapter, int hand);
    static std::shared_ptr<TDialogOK> GetStoryItemDialog(int chapter);
    static std::shared_ptr<TDialogOK> GetShopLevelDialog(int chapter, int ignoreHint);
    static bool HasShopLevelDialog(int chapter);

private:
    static const LevelDialogInfo* Find(int chapter, int hand, int timing);
    static bool HintAllows(const LevelDialogInfo& row);
};
