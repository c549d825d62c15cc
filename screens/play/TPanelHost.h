#pragma once

#include <string>

// What the hand-complete panel asks of the play screen that owns it and shows it over the
// hand. Implemented by TGameScreen.
class TPanelHost {
public:
    TPanelHost() = default;
    TPanelHost(const TPanelHost&) = delete;
    TPanelHost& operator=(const TPanelHost&) = delete;

    // The hand's background, under the game's image folder (the wallpaper step offers it).
    virtual std::string HandBackground() const = 0;
    // Tableau cards left when the hand ended.
    virtual int CardsLeft() const = 0;
    // Whether a new shop item's message was shown this chapter (the road then leads to the
    // shop).
    virtual bool ShownNewItemMessage() const = 0;
    // Whether the chapter's opening scene plays before its first hand is dealt again.
    virtual void SetShowStoryOnHand1(int show) = 0;
    // Plays the chapter's closing scene, whose end calls the panel's ShowNextScreen.
    virtual void StartClosingStory(int chapter) = 0;

protected:
    ~TPanelHost() = default;
};
