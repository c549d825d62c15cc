/*
 * Plays the story scenes between chapters. Load reads story.txt into storyDataList through Parse,
 * which keeps a scene's commands only when every line of it was sound; each fault goes through
 * Problem, and TellPlayer sums them up in one message. Show starts a scene, and Manage then moves
 * it through FADING_IN, PLAYING and FADING_OUT until EndFade calls OpeningSceneEnded or
 * ClosingSceneEnded. While playing, RunCommands brings characters on up to a spoken line, which
 * waits for a click; when that bubble has faded, TextWasKilled carries on with the next command.
 * Draw paints the black bars, portraits and bubbles at the scene's alpha.
 */
#include "progression/TStoryMode.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/Messages.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/Utf8.h"
#include "platform/Keys.h"
#include "platform/PathResolver.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TButton.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

TStoryMode StoryMode;

namespace {

// The ink of both the speech and the speaker's name.
const TColor INK{74, 27, 12};
constexpr float TEXT_BOX_WIDTH = 410;
// A wider name is shrunk to this width by AutoScale in ShowText.
constexpr float NAME_MAX_WIDTH = 230;
// The bubble's centre from its speaker's place, and the writing's centre from the bubble's.
constexpr float BUBBLE_REACH = 358;
constexpr float TEXT_DROP = 16;
// The name plaque sits on the bubble's top edge, toward the speaker.
constexpr float NAME_FROM_CENTRE = 100;
// Lifts the name further above the bubble, on top of NAME_LABEL_OFFSET.
constexpr float NAME_PLAQUE_RISE = 12;

// Spaces, tabs and carriage returns go from both ends, so CRLF and LF files read alike; a line
// that is all blanks gives "".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string Lower(std::string s) {
    // Each byte passes through unsigned char, since std::tolower is undefined for a negative char
    // such as a byte above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Splits on each comma and trims each field: "#left, Bella , mirror" gives "#left", "Bella",
// "mirror". An empty field between two commas is kept; a trailing comma adds none. A non-empty
// line always gives at least one field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) out.push_back(Trim(field));
    return out;
}

bool ParseChapter(const std::string& s, int& value) {
    // Only one to four digits pass, so no sign, space or overflow reaches std::stoi: "0012" gives
    // 12, while "-3" and "12345" are refused.
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    value = std::stoi(s);
    return true;
}

// How far each portrait stands from its side's place: the broad shoulders, shawl and skirts
// move out toward the edge so the bubble has room between two speakers.
struct Offset {
    const char* name;
    int x;
};
const Offset CHARACTER_OFFSETS[] = {
    {"Bella", -10},   {"Mama", -25},         {"Kitty", -10}, {"Edmund", -25},
    {"Lavinia", -10}, {"LadyRosewick", -15}, {"Polly", -15},
};

}  // namespace

// Names match exactly, and an unlisted one gets 0. The left side adds the offset and the right
// subtracts it, so Bella's -10 moves her 10 toward whichever edge she stands at.
int TStoryMode::CharacterOffsetX(const std::string& name) {
    for (const auto& o : CHARACTER_OFFSETS)
        if (name == o.name) return o.x;
    return 0;
}

int TStoryMode::CharacterOffsetY(int ch) {
    // The masquerade's lanterns, the pavilion's domes and the ballroom's chandelier stay in view.
    return (ch == 8 || ch == 16 || ch == 20) ? 12 : 0;
}

// --- The script ------------------------------------------------------------------------------

void TStoryMode::Load() {
    // Each load starts empty, so a reload never mixes old scenes or faults with new ones.
    storyDataList.clear();
    problems.clear();
    // The unresolved path is the one shown in messages; the resolved one is opened.
    std::string path = (Game ? Game->TextPath : std::string()) + "story.txt";
    std::string resolved = Game ? Game->ResolveDataPath(path) : path;
    std::ifstream in(resolved, std::ios::binary);
    if (!in) {
        // With no file the list stays empty, so HasScene is false for every chapter.
        Problem(path, 0, "is missing: there are no story scenes");
        TellPlayer(path);
        return;
    }
    // Only the first MAX_SCRIPT_BYTES are read: the scene cut there is skipped.
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    const bool cut = text.size() > MAX_SCRIPT_BYTES;
    if (cut) {
        text.resize(MAX_SCRIPT_BYTES);
        Problem(path, 0,
                "is larger than " + std::to_string(MAX_SCRIPT_BYTES / (1024 * 1024)) +
                    " MiB: what follows is not read");
    }
    Parse(text, path, true, cut);
    TellPlayer(path);
}

void TStoryMode::Problem(const std::string& file, int line, const std::string& what) {
    const std::string where = line > 0 ? file + ", line " + std::to_string(line) : file;
    const std::string text = "Story file " + where + ": " + what;
    Say(text);
    AppendErrorLog(text);
    // Kept in order, so TellPlayer can quote the first and count them all.
    problems.push_back(text);
}

void TStoryMode::TellPlayer(const std::string& file) {
    // A sound file shows the player nothing.
    if (problems.empty()) return;
    std::string text = "The story file " + file + " has " + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " fault" : " faults") + "; the game goes on " +
                       "without the scenes they are in. The first: " + problems.front();
    if (problems.size() > 1) text += " (all are in ErrorLog.txt)";
    ShowMessage(text, 0, 0);
}

std::string TStoryMode::SpeakerProblem(const std::string& name) const {
    const std::string file = "characters/" + name + ".png";
    // When PortraitFolder is set it holds <name>.png directly; messages still name the default
    // characters/ file.
    const std::string path = PortraitFolder.empty()
                                 ? (Game ? Game->ImagePath : std::string()) + file
                                 : PortraitFolder + name + ".png";
    if (!platform::PathResolver::Exists(Game ? Game->ResolveDataPath(path) : path))
        return "has no portrait (" + file + ")";
    // The name is only checked when the game text lookup is set.
    if (ToolkitTextExists && !ToolkitTextExists("Name " + name))
        return "has no name in the game text (\"Name " + name + "\")";
    return "";
}

void TStoryMode::Parse(const std::string& text, const std::string& file) {
    // Unlike Load, this clears earlier faults itself and never checks speakers on disk, so text
    // from anywhere can be parsed and its own faults read from problems.
    problems.clear();
    Parse(text, file, false, false);
}

void TStoryMode::Parse(const std::string& text, const std::string& file, bool checkSpeakers,
                       bool cut) {
    storyDataList.clear();
    // The scene being read: its commands are kept only if nothing in it was wrong. Lines
    // after a #chapter that cannot be read belong to no scene and are dropped.
    struct Scene {
        int chapter = 0, start = 0, line = 0;
        bool bad = false, known = true;
        std::vector<TStoryData> commands;
    } scene;
    // collecting is 1 from a "#left, text" or "#right, text" line until the next # line;
    // speechLine is the line of the speech's first words, used in its messages.
    int collecting = 0, speechLine = 0;
    TStoryData spoken;
    std::string lines;
    // Each name is checked on disk once per parse, however often it comes on.
    std::map<std::string, std::string> speakers;  // name: what is wrong with it ("" nothing)
    auto sceneName = [&] {
        return "chapter " + std::to_string(scene.chapter) +
               (scene.start ? " opening scene" : " closing scene") + " (from line " +
               std::to_string(scene.line) + ")";
    };
    // Counts characters as UTF-8 sequences; a length of 0 or a control byte other than CR, LF or
    // tab refuses the speech. The joined break counts too: "Good day" and "Madam" give 8 + 2 + 5 =
    // 15. The speech state is reset whatever happens.
    auto storeSpeech = [&] {
        if (collecting && !lines.empty()) {
            size_t characters = 0;
            bool valid = true;
            for (size_t i = 0; i < lines.size();) {
                const size_t length = Utf8SequenceLength(lines, i);
                const auto c = static_cast<unsigned char>(lines[i]);
                // Words, and the line breaks between them: nothing a bubble cannot show.
                const bool control =
                    length == 1 && (c < 0x20 || c == 0x7F) && c != '\r' && c != '\n' && c != '\t';
                if (length == 0 || control) {
                    valid = false;
                    break;
                }
                i += length;
                characters++;
            }
            if (!valid) {
                Problem(file, speechLine,
                        "a speech that is not UTF-8 text: \"" + PrintableExcerpt(lines, 60) + "\"");
                scene.bad = true;
            } else if (characters > MAX_SPEECH_CHARACTERS) {
                Problem(file, speechLine,
                        "a speech of " + std::to_string(characters) +
                            " characters, more than a bubble shows (" +
                            std::to_string(MAX_SPEECH_CHARACTERS) + ")");
                scene.bad = true;
            } else {
                // spoken carries only the side; chapter and start are those of the scene being
                // read.
                TStoryData command = spoken;
                command.chapter = scene.chapter;
                command.chapterStart = scene.start;
                command.text = lines;
                scene.commands.push_back(std::move(command));
            }
        }
        collecting = 0;
        lines.clear();
    };
    // A bad scene gets one more message saying it is skipped. A scene whose #chapter line was
    // refused is dropped silently, since that line was already reported. scene.known is only reset
    // by the next #chapter, and since it starts true, lines before any #chapter make a chapter 0
    // closing scene.
    auto storeScene = [&] {
        storeSpeech();
        if (scene.known && !scene.bad) {
            for (auto& command : scene.commands) storyDataList.push_back(std::move(command));
        } else if (scene.known) {
            Problem(file, 0, "the " + sceneName() + " is skipped");
        }
        scene.commands.clear();
        scene.bad = false;
    };
    // A UTF-8 byte order mark at the start is skipped.
    size_t from = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int lineNo = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(from, end - from));
        from = end + 1;
        lineNo++;
        // A blank line says nothing.
        if (line.empty()) continue;
        if (line[0] != '#') {
            // Words with nobody set to speak them are never shown.
            if (!collecting) continue;
            if (lines.empty()) speechLine = lineNo;
            // Lines of one speech are joined with "\r\n". Blank lines are skipped above without
            // ending it, so a speech runs on across them.
            lines += (lines.empty() ? "" : "\r\n") + line;
            continue;
        }
        // Every # line ends the speech being collected first.
        storeSpeech();
        auto fields = Fields(line);
        // Commands ignore case: "#Chapter" and "#chapter" are alike.
        std::string word = Lower(fields[0]);
        // Reading stops here; the scene open at this point is still stored after the loop.
        if (word == "#end") break;
        if (word == "#chapter") {
            storeScene();
            int n = 0;
            scene.line = lineNo;
            // "#chapter, 3, start" gives chapter 3's opening scene; without "start" it is the
            // closing scene.
            scene.known = fields.size() >= 2 && ParseChapter(fields[1], n);
            if (!scene.known) {
                Problem(file, lineNo,
                        "invalid command: " + PrintableExcerpt(line, 60) +
                            " (the lines up to the next #chapter are dropped)");
                // Until the next #chapter, commands are still collected but storeScene drops them.
                continue;
            }
            scene.chapter = n;
            scene.start = fields.size() > 2 && Lower(fields[2]) == "start" ? 1 : 0;
            continue;
        }
        if (word == "#left" || word == "#right") {
            int side = word == "#left" ? TStoryData::LEFT_SIDE : TStoryData::RIGHT_SIDE;
            // "#left" on its own, or with an empty name, spoils the scene.
            if (fields.size() < 2 || fields[1].empty()) {
                Problem(file, lineNo, "invalid command: " + PrintableExcerpt(line, 60));
                scene.bad = true;
                continue;
            }
            // Matched without case, so "TEXT" also begins a speech rather than bringing on a
            // character.
            if (Lower(fields[1]) == "text") {
                // Starts from a fresh command so nothing but the side carries over from an earlier
                // line.
                spoken = TStoryData();
                spoken.side = side;
                collecting = 1;
                continue;
            }
            TStoryData bringOn;
            bringOn.side = side;
            bringOn.character = fields[1];
            bringOn.mirror = fields.size() > 2 && Lower(fields[2]) == "mirror" ? 1 : 0;
            // Only Load asks for this check.
            if (checkSpeakers) {
                auto known = speakers.find(bringOn.character);
                if (known == speakers.end())
                    known = speakers.emplace(bringOn.character, SpeakerProblem(bringOn.character))
                                .first;
                if (!known->second.empty()) {
                    Problem(file, lineNo,
                            "the speaker " + PrintableExcerpt(bringOn.character, 40) + " " +
                                known->second);
                    scene.bad = true;
                }
            }
            bringOn.chapter = scene.chapter;
            bringOn.chapterStart = scene.start;
            scene.commands.push_back(std::move(bringOn));
            continue;
        }
        // An unknown # word is reported but does not spoil the scene.
        Problem(file, lineNo, "invalid command: " + PrintableExcerpt(fields[0], 40));
    }
    // A scene cut off by the size limit may be missing its end.
    if (cut) scene.bad = true;
    storeScene();
}

// Appends without checks. A scene's commands must stay together, since GetNextCommand stops at the
// first that belongs to another scene.
void TStoryMode::AddCommand(TStoryData data, int ch, int start, const std::string& text) {
    data.chapter = ch;
    data.chapterStart = start;
    data.text = text;
    storyDataList.push_back(std::move(data));
}

bool TStoryMode::HasScene(int ch, int start) const {
    return std::any_of(storyDataList.begin(), storyDataList.end(), [&](const TStoryData& d) {
        return d.chapter == ch && d.chapterStart == start;
    });
}

// --- A scene ---------------------------------------------------------------------------------

void TStoryMode::Show(int ch, int start) {
    // Characters of a scene still showing are dropped without their callbacks. The skip button
    // shows but stays disabled until the fade-in ends.
    Clear();
    chapter = ch;
    chapterStart = start;
    enabled = 1;
    gameScreenFadingOut = 0;
    state = FADING_IN;
    fadeDirection = 1;
    fadeLength = std::max(1.0f, Game ? Game->CalcAnimLength(FADE_TIME) : FADE_TIME / 5.0f);
    fadeCounter = 0;
    if (SkipButton) {
        SkipButton->Active = 1;
        SkipButton->Disabled = 1;
        SkipButton->ClearClick();
        SkipButton->ClearMouseOver();
    }
    Say("Story: chapter " + std::to_string(ch) + (start ? " opening" : " closing") + " scene");
}

void TStoryMode::Hide(int fast) {
    // A second Escape or a repeated end does not restart the fade.
    if (state == IDLE || state == FADING_OUT) return;
    float shown = SceneAlpha();
    state = FADING_OUT;
    fadeDirection = 0;
    float ms = fast ? HIDE_FAST_TIME : FADE_TIME;
    fadeLength = std::max(1.0f, Game ? Game->CalcAnimLength(ms) : ms / 5.0f);
    // The fade-out starts from the current alpha: hiding at 0.4 with a 50-tick length starts the
    // counter at 20.
    fadeCounter = shown * fadeLength;
    waitingForClick = 0;
    if (SkipButton) {
        SkipButton->Disabled = 1;
        SkipButton->ClearClick();
    }
    // Input is flushed so the press that ended the scene does not reach the game behind it.
    FlushKeyboard();
    if (Game) Game->Mouse.ClearMouseHit();
    Say(std::string("Story: scene ") + (fast ? "skipped" : "ended"));
}

float TStoryMode::SceneAlpha() const {
    if (state == IDLE) return 0;
    if (state == PLAYING) return 1;
    // In both fades the alpha is counter / length.
    return std::clamp(fadeCounter / fadeLength, 0.0f, 1.0f);
}

// Leaves state and enabled alone; Reset and EndFade set those themselves.
void TStoryMode::Clear() {
    leftCharacter.reset();
    rightCharacter.reset();
    leaving.clear();
    currentCommand = TStoryData();
    commandIndex = 0;
    waitingForClick = 0;
}

// Stops at once, calling neither scene-ended callback.
void TStoryMode::Reset() {
    Clear();
    state = IDLE;
    enabled = 0;
    gameScreenFadingOut = 0;
    fadeCounter = 0;
    if (SkipButton) SkipButton->Active = 0;
}

// Unloaded checks exactly what this clears.
void TStoryMode::Unload() {
    Reset();
    storyDataList.clear();
    problems.clear();
    portraits.clear();
    PortraitFolder.clear();
    SkipButton.reset();
    OpeningSceneEnded = nullptr;
    ClosingSceneEnded = nullptr;
}

bool TStoryMode::Unloaded() const {
    return state == IDLE && !enabled && storyDataList.empty() && portraits.empty() &&
           PortraitFolder.empty() && problems.empty() && !leftCharacter && !rightCharacter &&
           !SkipButton && !OpeningSceneEnded && !ClosingSceneEnded;
}

void TStoryMode::EndFade() {
    Clear();
    // The state is IDLE before the callbacks run, so a callback may Show another scene.
    state = IDLE;
    fadeCounter = 0;
    if (SkipButton) SkipButton->Active = 0;
    if (chapterStart) {
        // An opening scene gives the input back at once; after a closing one, enabled stays 1.
        enabled = 0;
        if (OpeningSceneEnded) OpeningSceneEnded();
    } else {
        // The screen fades on to what follows; until then the scene keeps the input.
        gameScreenFadingOut = 1;
        if (ClosingSceneEnded) ClosingSceneEnded();
    }
}

void TStoryMode::Manage() {
    using namespace platform::keys;
    if (state == IDLE) return;
    if (state == FADING_IN) {
        // Nothing skips a scene before it has faded in.
        KeyHit(ESCAPE);
        KeyHit(ENTER);
        KeyHit(SPACE);
        if (Game) Game->Mouse.ClearMouseHit();
        ManageCharacters(0);
        fadeCounter += Delta;
        // The scene's commands only start once the fade-in is complete.
        if (fadeCounter < fadeLength) return;
        fadeCounter = fadeLength;
        state = PLAYING;
        if (SkipButton) SkipButton->Disabled = 0;
        if (!InitCharacters()) {
            Say("Story file doesn't contain any commands for Chapter " + std::to_string(chapter) +
                " start=" + std::to_string(chapterStart));
            // A scene with no commands ends through the usual fade, so the ended callbacks still
            // run.
            Hide(0);
            return;
        }
        RunCommands();
        return;
    }
    if (state == FADING_OUT) {
        ManageCharacters(0);
        fadeCounter -= Delta;
        if (fadeCounter <= 0) EndFade();
        return;
    }
    // Playing.
    if (SkipButton && SkipButton->Manage()) {
        SkipButton->ClearClick();
        Hide(1);
        return;
    }
    if (KeyHit(ESCAPE)) {
        Hide(1);
        return;
    }
    // A callback here may end the scene through TextWasKilled, hence the state check below.
    int moving = ManageCharacters(1);
    // Both keys are read, so neither press is left for a later frame.
    const bool enter = KeyHit(ENTER), space = KeyHit(SPACE);
    bool go = enter || space;
    if (Game && Game->Mouse.GetLeftClick()) go = true;
    // A click is ignored while anything moves, such as the bubble still fading in.
    if (state != PLAYING || moving || !waitingForClick || !go) return;
    PlayToolkitSound("buttonclick");
    // This only starts the fade; the next command comes from TextWasKilled once the bubble is
    // gone.
    HideText();
}

int TStoryMode::InitCharacters() {
    for (size_t i = 0; i < storyDataList.size(); ++i) {
        const TStoryData& d = storyDataList[i];
        if (d.chapter == chapter && d.chapterStart == chapterStart) {
            // A scene's commands are consecutive, so the first match begins it.
            commandIndex = i;
            currentCommand = d;
            return 1;
        }
    }
    return 0;
}

int TStoryMode::GetNextCommand() {
    ++commandIndex;
    if (commandIndex >= storyDataList.size()) return 0;
    const TStoryData& d = storyDataList[commandIndex];
    // The end of the list or the first command of another scene ends this one.
    if (d.chapter != chapter || d.chapterStart != chapterStart) return 0;
    currentCommand = d;
    return 1;
}

void TStoryMode::RunCommands() {
    // The characters of the commands before a line come on together; the line then waits.
    while (state == PLAYING) {
        if (!currentCommand.Spoken()) {
            ShowCharacter();
        } else if (GetCurrentCharacter()) {
            ShowText();
            return;
        } else {
            Say("Story: a line in chapter " + std::to_string(chapter) +
                " has nobody on its side to say it");
        }
        if (!GetNextCommand()) {
            Hide(0);
            return;
        }
    }
}

std::shared_ptr<TStoryCharacter> TStoryMode::GetCurrentCharacter() const {
    return currentCommand.side == TStoryData::LEFT_SIDE ? leftCharacter : rightCharacter;
}

std::shared_ptr<TGameImage> TStoryMode::Portrait(const std::string& name) {
    // A missing portrait is cached as null too, so each name is looked up and logged once until
    // Unload.
    auto found = portraits.find(name);
    if (found != portraits.end()) return found->second;
    std::string file = "characters/" + name + ".png";
    std::string path = PortraitFolder.empty() ? (Game ? Game->ImagePath : std::string()) + file
                                              : PortraitFolder + name + ".png";
    auto image = TGameImage::CreateIfPresent(path, -1, 1);
    if (!image) Say("Story: no portrait " + file);
    portraits[name] = image;
    return image;
}

void TStoryMode::ShowCharacter() {
    auto image = Portrait(currentCommand.character);
    // With no portrait the command changes nothing, and whoever stood there stays.
    if (!image) return;
    auto c = std::make_shared<TStoryCharacter>();
    c->characterName = currentCommand.character;
    c->side = currentCommand.side;
    c->SetImage(image);
    c->active = 1;
    if (currentCommand.mirror) c->ScaleX = -1;
    int offset = CharacterOffsetX(c->characterName);
    float from, to;
    if (c->side == TStoryData::LEFT_SIDE) {
        // The left portrait starts off the left edge by w2; the right one starts past the right
        // edge by w2.
        from = -image->w2;
        to = static_cast<float>(CHARACTER_LEFT_X + offset);
    } else {
        from = static_cast<float>(VirtualWidth) + image->w2;
        to = static_cast<float>(CHARACTER_RIGHT_X - offset);
    }
    c->y = CHARACTER_TOP_Y + image->h2 + static_cast<float>(CharacterOffsetY(chapter));
    float slide = Game ? Game->CalcAnimLength(CHARACTER_SLIDE_ON) : CHARACTER_SLIDE_ON / 5.0f;
    c->StartSlide(from, to, slide);
    // The callbacks hold this; the scene player outlives its characters.
    c->WasKilled = [this](TStoryCharacter& who) { CharacterWasKilled(who); };
    c->TextWasKilled = [this](TStoryCharacter& who) { TextWasKilled(who); };
    auto& place = c->side == TStoryData::LEFT_SIDE ? leftCharacter : rightCharacter;
    // The old character fades out in leaving while the new one slides on over it.
    if (place) HideCharacter(place);
    place = c;
    PlayToolkitSound("slidein", 0.25f);
}

void TStoryMode::HideCharacter(const std::shared_ptr<TStoryCharacter>& character) {
    if (!character) return;
    character->StartFadeOut(Game ? Game->CalcAnimLength(CHARACTER_FADE) : CHARACTER_FADE / 5.0f);
    leaving.push_back(character);
}

void TStoryMode::ShowText() {
    auto speaker = GetCurrentCharacter();
    if (!speaker) return;
    bool left = currentCommand.side == TStoryData::LEFT_SIDE;
    auto image = ImageBank.Find(left ? "dialogleft" : "dialogright", 1);
    auto bubble = std::make_shared<TParticle>();
    // Without the image the bubble is blank, but its writing still shows.
    if (image) bubble->SetImage(image);
    bubble->active = 1;
    float reach = BUBBLE_REACH + DIALOG_X_OFFSET;
    // Placed from destX rather than x, so the bubble stands where the portrait will end, not where
    // it is mid-slide.
    bubble->x = speaker->destX + (left ? reach : -reach);
    bubble->y = DIALOG_Y;

    auto font = FindGameFont("storyfont");
    auto text = TLabel::CreateSpecial(currentCommand.text, bubble->x, 0, 1,
                                      static_cast<int>(TEXT_BOX_WIDTH), 0, font);
    text->Color = std::make_shared<TColor>(INK);
    text->SetLineGap(30);
    // Lines are 30 apart up to three lines, 27 at four. Beyond four the text is drawn at 0.85,
    // wrapped at 410 / 0.85 ≈ 482 so the scaled lines still span 410, and set 26 apart.
    if (text->TotalLines == 4) text->SetLineGap(27);
    if (text->TotalLines > 4) {
        // A long line gets a smaller hand rather than spilling out of the bubble.
        text->Scale = 0.85f;
        text->WordWrap = static_cast<int>(TEXT_BOX_WIDTH / text->Scale);
        text->PreCalcWordWrap();
        text->SetLineGap(26);
    }
    // Centres the writing on DIALOG_Y + TEXT_DROP.
    text->Y = DIALOG_Y + TEXT_DROP - text->CalcHeight() / 2;

    auto name =
        TLabel::CreateSpecial(ToolkitText("Name " + speaker->characterName), 0, 0, 1, 0, 0, font);
    name->Color = std::make_shared<TColor>(INK);
    name->AutoScale(NAME_MAX_WIDTH);
    name->X = bubble->x + (left ? -NAME_FROM_CENTRE : NAME_FROM_CENTRE);
    name->Y = DIALOG_Y - NAME_LABEL_OFFSET - NAME_PLAQUE_RISE - name->CalcHeight() / 2;

    speaker->textLabel = text;
    speaker->nameLabel = name;
    speaker->ShowBubble(bubble, Game ? Game->CalcAnimLength(DIALOG_FADE) : DIALOG_FADE / 5.0f);
    // Manage advances only when this is set and nothing moves.
    waitingForClick = 1;
    Say("Story: " + speaker->characterName + ": " + currentCommand.text);
}

void TStoryMode::HideText() {
    waitingForClick = 0;
    if (auto speaker = GetCurrentCharacter())
        speaker->HideBubble(Game ? Game->CalcAnimLength(DIALOG_FADE) : DIALOG_FADE / 5.0f);
}

std::string TStoryMode::ShownText() const {
    auto speaker = GetCurrentCharacter();
    // The speech counts as shown only while its bubble waits for a click.
    if (!speaker || !speaker->dialog || !waitingForClick) return "";
    return currentCommand.text;
}

int TStoryMode::ManageCharacters(int waitForMotion) {
    // Copies: a callback may replace a character or end the scene.
    auto all = leaving;
    for (auto* c : {&leftCharacter, &rightCharacter})
        if (*c) all.push_back(*c);
    int moving = 0;
    for (auto& c : all) {
        c->Manage();
        if (c->InMotion()) moving = 1;
    }
    // Fades pass 0, so motion never holds them up.
    return waitForMotion ? moving : 0;
}

void TStoryMode::DrawCharacters(float alpha) {
    // Leaving portraits go first so newcomers cover them, and bubbles go after every portrait so
    // no portrait covers one.
    for (auto& c : leaving) c->DrawPortrait(alpha);
    for (auto* c : {&leftCharacter, &rightCharacter})
        if (*c) (*c)->DrawPortrait(alpha);
    for (auto* c : {&leftCharacter, &rightCharacter})
        if (*c) (*c)->DrawBubble(alpha);
}

void TStoryMode::CharacterWasKilled(TStoryCharacter& character) {
    // Found by identity: only the character that faded is removed.
    std::erase_if(leaving, [&](const auto& c) { return c.get() == &character; });
}

void TStoryMode::TextWasKilled(TStoryCharacter& character) {
    // A leaving character's bubble was hidden by its fade-out, not by a click, so it must not
    // advance the scene.
    if (state != PLAYING || character.leaving) return;
    if (!GetNextCommand()) {
        Hide(0);
        return;
    }
    RunCommands();
}

void TStoryMode::Draw() {
    // Nothing is drawn while idle or without graphics.
    if (state == IDLE || !Game || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    float alpha = SceneAlpha();
    g.SetBlend(platform::BlendMode::Alpha);
    g.SetColor(0, 0, 0);
    g.SetAlpha(alpha);
    float w = static_cast<float>(VirtualWidth), h = static_cast<float>(VirtualHeight);
    g.DrawRect(0, 0, w, BAR_HEIGHT);
    g.DrawRect(0, h - BAR_HEIGHT, w, BAR_HEIGHT);
    // White at full alpha is restored so the characters take their alpha only from their own
    // drawing.
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    DrawCharacters(alpha);
    g.ResetState();
}
