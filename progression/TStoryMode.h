#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progression/TStoryCharacter.h"
#include "progression/TStoryData.h"

class TButton;
class TGameImage;

// The story's scenes over the play screen: before a chapter's first hand and after its last,
// letterbox bars fade in, portraits slide in from the sides and speak in bubbles, and the
// player clicks through the lines (or skips the scene once it has faded in).
class TStoryMode {
public:
    static constexpr int BAR_HEIGHT = 54;
    static constexpr int FADE_TIME = 500;
    static constexpr int CHARACTER_SLIDE_ON = 500;
    static constexpr int CHARACTER_FADE = 300;
    static constexpr int CHARACTER_LEFT_X = 200;
    static constexpr int CHARACTER_RIGHT_X = 824;
    static constexpr int CHARACTER_TOP_Y = 218;
    static constexpr int DIALOG_FADE = 150;
    static constexpr int DIALOG_X_OFFSET = 12;
    static constexpr int DIALOG_Y = 623;
    static constexpr int NAME_LABEL_OFFSET = 56;
    static constexpr int HIDE_FAST_TIME = 250;
    // Only this much of a script is read; a scene cut off there is skipped.
    static constexpr size_t MAX_SCRIPT_BYTES = 4 * 1024 * 1024;
    // The most a speech bubble shows (its box, at the smaller hand, holds about six lines of
    // fifty): a longer speech makes its scene be skipped.
    static constexpr size_t MAX_SPEECH_CHARACTERS = 300;

    float fadeCounter = 0;
    float fadeLength = 1;   // ticks
    int fadeDirection = 1;  // 1 fading in, 0 fading out
    int gameScreenFadingOut = 0;
    int chapterStart = 0;
    int chapter = 0;
    int enabled = 0;
    std::vector<TStoryData> storyDataList;
    TStoryData currentCommand;
    std::shared_ptr<TStoryCharacter> leftCharacter, rightCharacter;

    // Where the portraits are; empty: the image folder's "characters/".
    std::string PortraitFolder;
    // The play screen's "Skip Story" button, shown during a scene.
    std::shared_ptr<TButton> SkipButton;
    // After an opening scene the hand's intro begins; after a closing scene the road goes on.
    std::function<void()> OpeningSceneEnded, ClosingSceneEnded;

    // The script from the game's text folder. Each fault is printed and logged with its file
    // and line, and the player is told of them once; a scene with a fault in it (a speaker
    // without a portrait or a name, a speech too long for its bubble or not UTF-8 text) is
    // skipped, the others play. A missing file leaves no scenes.
    void Load();
    // The script from text (file is named in messages); speakers are not checked.
    void Parse(const std::string& text, const std::string& file = "story.txt");
    // What was wrong with the script last read, one line each.
    const std::vector<std::string>& Problems() const { return problems; }
    void AddCommand(TStoryData data, int chapter, int chapterStart, const std::string& text);
    // Whether the script has any command for the scene.
    bool HasScene(int chapter, int chapterStart) const;

    void Show(int chapter, int chapterStart);
    void Hide(int fast);
    void Manage();
    void Draw();
    // The scene's objects go; the script stays.
    void Clear();
    // Back to idle, as when the play screen starts.
    void Reset();
    // Idle with no script and no pictures kept, as before loading.
    void Unload();
    // Whether it is as Unload leaves it.
    bool Unloaded() const;
    bool Playing() const { return state == PLAYING; }
    bool FadingIn() const { return state == FADING_IN; }
    bool FadingOut() const { return state == FADING_OUT; }
    // The scene's alpha: the bars and everything in them.
    float SceneAlpha() const;

    int InitCharacters();
    int GetNextCommand();
    std::shared_ptr<TStoryCharacter> GetCurrentCharacter() const;
    void ShowCharacter();
    void HideCharacter(const std::shared_ptr<TStoryCharacter>& character);
    void ShowText();
    void HideText();
    // One tick of every portrait and bubble; 1 while anything still moves.
    int ManageCharacters(int waitForMotion);
    void DrawCharacters(float alpha);
    void CharacterWasKilled(TStoryCharacter& character);
    void TextWasKilled(TStoryCharacter& character);

    // How far a portrait stands from its side's place (pixels, by name).
    static int CharacterOffsetX(const std::string& name);
    // The extra drop of the portraits in a chapter's scenes.
    static int CharacterOffsetY(int chapter);
    // The line the bubble is showing, for the log and the tests.
    std::string ShownText() const;

private:
    enum State { IDLE, FADING_IN, PLAYING, FADING_OUT };
    State state = IDLE;
    size_t commandIndex = 0;
    int waitingForClick = 0;
    std::vector<std::shared_ptr<TStoryCharacter>> leaving;
    std::map<std::string, std::shared_ptr<TGameImage>> portraits;

    std::vector<std::string> problems;

    void Parse(const std::string& text, const std::string& file, bool checkSpeakers, bool cut);
    // "" when name has a portrait and a name in the game text, else what it lacks.
    std::string SpeakerProblem(const std::string& name) const;
    void Problem(const std::string& file, int line, const std::string& what);
    void TellPlayer(const std::string& file);
    std::shared_ptr<TGameImage> Portrait(const std::string& name);
    void RunCommands();
    void EndFade();
};

extern TStoryMode StoryMode;
