// TGame: folders, the settings file and the clean-shutdown markers.
#include "framework/TGame.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/Globals.h"
#include "framework/Messages.h"
#include "framework/TRetry.h"
#include "framework/Utf8.h"
#include "platform/SystemInfo.h"

namespace {

namespace fs = std::filesystem;

// The settings in file order, with the field each one fills. Exactly one of the two
// members is set. A number outside [low, high] is clamped, or, for a switch or a choice
// (clamp false), not taken.
struct IniKey {
    // Compared with a parsed line's Name only after TIniLine::Upper, so the spelling here may use
    // any case.
    const char* name;
    int TGame::*number;
    std::string TGame::*text;
    // The defaults 0 and 1 make a plain switch. Region and Sub-Region use 0 to 0, so 0 is the only
    // value they take.
    int low = 0, high = 1;
    bool clamp = false;
};

// IniFill writes the settings in this order, and IniExtract and SettingsNamed look each name up in
// this table.
const IniKey kIniKeys[] = {
    {"Version No", nullptr, &TGame::VersionNumber},
    {"Full Screen", &TGame::FullScreen, nullptr},
    {"WideScreen", &TGame::WideScreen, nullptr},
    {"Borderless Window", &TGame::BorderlessWindow, nullptr},
    {"Sound", &TGame::Sound, nullptr},
    {"Music", &TGame::Music, nullptr},
    {"Speech", &TGame::Speech, nullptr},
    {"Sound Volume", &TGame::SoundVolume, nullptr, 0, 100, true},
    {"Music Volume", &TGame::MusicVolume, nullptr, 0, 100, true},
    {"Speech Volume", &TGame::SpeechVolume, nullptr, 0, 100, true},
    {"Fade", &TGame::Fade, nullptr},
    {"Particles", &TGame::Particles, nullptr, 0, 100, true},
    {"ScreenShake", &TGame::screenShake, nullptr, 0, 100, true},
    {"Portal Splash", &TGame::PortalSplash, nullptr},
    {"Portal Splash2", &TGame::PortalSplash2, nullptr},
    {"Intro", &TGame::IntroShow, nullptr},
    {"VSync", &TGame::VSync, nullptr},
    {"Driver", &TGame::Driver, nullptr},
    {"Sound Driver", nullptr, &TGame::SoundDriver},
    // 0 normal, 1 above normal, 2 high.
    {"Full Screen Process Priority", &TGame::FullScreenProcess, nullptr, 0, 2},
    // The system's own range of thread priorities.
    {"Full Screen Thread Priority", &TGame::FullScreenThread, nullptr, -15, 15, true},
    {"Windowed Process Priority", &TGame::WindowedProcess, nullptr, 0, 2},
    {"Windowed Thread Priority", &TGame::WindowedThread, nullptr, -15, 15, true},
    {"Profile Name", nullptr, &TGame::ProfileName},
    {"Region", &TGame::Region, nullptr, 0, 0},
    {"Sub-Region", &TGame::SubRegion, nullptr, 0, 0},
    {"Custom Mouse Pointer", &TGame::CustomMousePointer, nullptr},
};

// The exact, case-sensitive values "Sound Driver" may hold. Anything else is refused in
// IniExtract.
const char* const kSoundDrivers[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software", "None"};

// Compared after TIniLine::Upper, the same form IniExtract compares parsed names against.
const char* const kProfileKey = "profile name";

// Decimal conversion of a setting: leading digits count, anything else gives 0.
int ToInt(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtoll skips leading whitespace and takes a sign, so " -5x" gives -5. "75abc" gives 75 and
    // "abc" gives 0. A number beyond int is pinned to INT_MIN or INT_MAX, which then falls outside
    // every range in the table.
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin) return 0;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// One line on standard output for a setting not taken as it stood.
void SayRefused(const std::string& source, const TIniLine& line, const std::string& why) {
    // The value is cut by PrintableExcerpt to 40, so a long line of junk cannot flood the output.
    // The flush makes the line appear at once, even when stdout is buffered.
    std::printf("Settings: %s: %s=%s %s\n", source.c_str(), line.Name.c_str(),
                PrintableExcerpt(line.Value, 40).c_str(), why.c_str());
    std::fflush(stdout);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload turns a path that cannot be checked into "absent" rather than an
    // exception.
    return fs::exists(path, ec);
}

bool CreateEmptyFile(const std::string& path) {
    // Truncates a file that is already there. The result only says whether the stream opened,
    // which is all a marker needs.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(file);
}

// Rebuilds the settings file from the defaults, keeping the selected player: the default
// file line by line, with its profile line carrying the value the settings file held.
bool RestoreDefaultSettings(const std::string& settingsPath, const std::string& defaultsPath) {
    // Example: the settings hold "Profile Name=Ann" and the defaults hold "Profile Name=". The
    // rebuilt file is the default lines, with that one line replaced by the upper-cased key, then
    // "=Ann". An unreadable settings file leaves the profile empty.
    const std::string profileKey = TIniLine::Upper(kProfileKey);
    std::string profile;
    std::vector<std::string> lines;
    if (TIniFile::ReadLines(settingsPath, lines)) {
        for (const std::string& text : lines) {
            TIniLine line = TIniLine::Parse(text);
            if (line.Name == profileKey) profile = line.Value;
        }
    }
    std::vector<std::string> defaults;
    // A failure here leaves the default list empty, so the rebuilt file is just the profile line.
    TIniFile::ReadLines(defaultsPath, defaults);
    std::string rebuilt;
    bool kept = false;
    for (const std::string& text : defaults) {
        if (TIniLine::Parse(text).Name == profileKey) {
            rebuilt += profileKey + "=" + profile + "\n";
            kept = true;
        } else {
            rebuilt += text + "\n";
        }
    }
    // A default file without the key (or no default file) still keeps the player.
    if (!kept) rebuilt += profileKey + "=" + profile + "\n";
    // Returns false when the write fails, and CheckGoodExitAttempt then tries again.
    return TIniFile::WriteAtomically(settingsPath, rebuilt);
}

std::string WithSlash(const std::string& p) {
    // "data" becomes "data/". A path that already ends in either slash is left alone. An empty
    // path stays empty, so joining it to a relative path adds nothing.
    if (p.empty() || p.back() == '/' || p.back() == '\\') return p;
    return p + "/";
}
}  // namespace

// Each path setter stores its folder with a trailing slash, so file names can be appended
// directly.
void TGame::SetImagePath(const std::string& p) {
    ImagePath = WithSlash(p);
}
void TGame::SetSoundPath(const std::string& p) {
    SoundPath = WithSlash(p);
}
void TGame::SetMusicPath(const std::string& p) {
    MusicPath = WithSlash(p);
}
void TGame::SetSpeechPath(const std::string& p) {
    SpeechPath = WithSlash(p);
}
void TGame::SetMenuPath(const std::string& p) {
    MenuPath = WithSlash(p);
}
void TGame::SetProfilePath(const std::string& p) {
    ProfilePath = WithSlash(p);
}
void TGame::SetTextPath(const std::string& p) {
    TextPath = WithSlash(p);
}
void TGame::SetLevelsPath(const std::string& p) {
    LevelsPath = WithSlash(p);
}
void TGame::SetFontPath(const std::string& p) {
    FontPath = WithSlash(p);
}

void TGame::SetDefaultPaths() {
    SetImagePath(DataPrefix + "Data/graphics");
    SetSoundPath(DataPrefix + "Data/sound");
    SetMusicPath(DataPrefix + "Data/music");
    SetSpeechPath(DataPrefix + "Data/speech");
    SetMenuPath(DataPrefix + "Data/menus");
    // With UseCorrectPath the profile folder stays relative here. ApplySubPath later puts SubPath
    // in front of it.
    SetProfilePath(UseCorrectPath ? "profiles" : DataPrefix + "Data/profiles");
    SetTextPath(DataPrefix + "Data/text");
    SetLevelsPath(DataPrefix + "Data/levels");
    SetFontPath(DataPrefix + "Data/fonts");
}

// ApplySubPath puts SubPath in front of ProfilePath each time it runs. So ProfilePath must be the
// relative default when this is called, which SetSubPathWrapper ensures by calling SetDefaultPaths
// first.
void TGame::SetSubPath(const std::string& path, int /*unused*/) {
    SubPath = WithSlash(path);
    if (UseCorrectPath) {
        // A CorrectPathID of 35 picks the all-users folder. Any other value picks the per-user
        // folder. If the system folder comes back empty, SubPath stays as the bare path given.
        std::string folder = CorrectPathID == 35 ? platform::SystemInfo::AllUsersDataFolder()
                                                 : platform::SystemInfo::UserDataFolder();
        SubPath = folder.empty() ? SubPath : WithSlash(folder) + SubPath;
        ApplySubPath();
    }
    // Set in both cases. MakeGoodExitAttempt falls back to it when there is no Game.
    SharedDataPath = SubPath;
}

void TGame::SetSubPathWrapper(const std::string& path, int unused) {
    SetDefaultPaths();
    SetSubPath(path, unused);
}

void TGame::ApplySubPath() {
    ProfilePath = SubPath + ProfilePath;
}

std::string TGame::SettingsBasePath() const {
    // Without UseCorrectPath the settings sit beside the executable. With it, they sit in SubPath.
    // Either way the result has no extension.
    const std::string stem = SettingsFileStem(platform::SystemInfo::ExecutableName());
    if (!UseCorrectPath) return WithSlash(platform::SystemInfo::ExecutableFolder()) + stem;
    return SubPath + stem;
}

std::string TGame::SettingsFileStem(const std::string& executableName) {
    std::string name = executableName;
    size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const std::string debugSuffix = ".DEBUG.EXE";
    std::string upper = TIniLine::Upper(name);
    // Example: "bin/Game.debug.exe" loses "bin/" and becomes "Game.debug.exe". Its upper-case form
    // ends in ".DEBUG.EXE", so the name becomes "Game" plus the last four characters, ".exe",
    // giving "Game.exe". The last dot then cuts this to "Game". A name that is only ".debug.exe"
    // is not shortened, because it must be longer than the suffix.
    if (upper.size() > debugSuffix.size() &&
        upper.compare(upper.size() - debugSuffix.size(), debugSuffix.size(), debugSuffix) == 0) {
        name = name.substr(0, name.size() - debugSuffix.size()) + name.substr(name.size() - 4);
    }
    size_t dot = name.rfind('.');
    // A dot at position 0 is kept, so ".exe" stays as it is.
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

std::string TGame::MarkerPath(const std::string& file) const {
    // Without a system folder the markers sit in the game's own data folder.
    if (!UseCorrectPath) return DataPrefix + "data/" + file;
    return SubPath + file;
}

void TGame::ReadSettings() {
    // IniFill before Load gives Ini the full list of names, holding the program's built-in values.
    Ini.FileName = SettingsBasePath();
    IniFill();
    const std::string path = Ini.Path();
    const std::string defaults = ResolveDataPath(DataPrefix + "data/Default.ini");
    // The shipped defaults are copied only when no settings file exists yet. A failed read or
    // write shows a message and start-up goes on.
    if (!Exists(path) && Exists(defaults)) {
        std::ifstream in(defaults, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || !TIniFile::WriteAtomically(path, text.str()))
            ShowMessage("Cannot copy default.ini file to " + path, 1, 1);
    }
    // The shipped defaults first: a key the file lacks, or a file of junk, takes them rather
    // than the program's own.
    if (Ini.ReadValuesFrom(defaults) > 0) {
        // The refusal count from the defaults is not used. A bad default is still reported and
        // held back from the fields.
        IniExtract(defaults);
        IniFill();
    }
    // Checked before Load, while the file on disk is still as the player left it.
    const bool junk = Exists(path) && !SettingsNamed(path);
    Ini.Load();
    if (junk) {
        std::printf("Settings: %s holds no settings: rebuilt from the shipped defaults\n",
                    path.c_str());
        std::fflush(stdout);
    }
    // What was refused goes back to the file as it is now.
    if (IniExtract(path) > 0) {
        IniFill();
        Ini.Save();
    }
    // The value 2 is set only by CheckGoodExitAttempt after an unclean end, so this takes effect
    // only if that check ran before ReadSettings. The windowed choice is saved to the file.
    if (UseWindowedModeAfterCrash == 2) {
        FullScreen = 0;
        BorderlessWindow = 0;
        IniFill();
        Ini.Save();
        ShowMessage("Starting in Windowed mode due to incorrect shutdown.", 0, 1);
    }
}

bool TGame::SettingsNamed(const std::string& path) const {
    TIniFile probe;
    // A probe that knows every setting name but holds no values. The file counts as settings when
    // ReadValuesFrom reports a positive count for it.
    for (const IniKey& key : kIniKeys) probe.Add(key.name, "");
    return probe.ReadValuesFrom(path) > 0;
}

void TGame::IniFill() {
    // Cleared first, so Ini holds exactly the table's entries in table order, with numbers written
    // in decimal.
    Ini.Clear();
    for (const IniKey& key : kIniKeys) {
        if (key.number) {
            Ini.Add(key.name, std::to_string(this->*key.number));
        } else if (key.text == &TGame::VersionNumber) {
            // Always the program's own version, whatever file was read.
            Ini.Add(key.name, AppVersion);
        } else {
            Ini.Add(key.name, this->*key.text);
        }
    }
}

int TGame::IniExtract(const std::string& source) {
    int refused = 0;
    // Each line is matched against every key. When a file repeats a name, the later line wins.
    for (const TIniLine& line : Ini.Lines) {
        for (const IniKey& key : kIniKeys) {
            if (line.Name != TIniLine::Upper(key.name)) continue;
            // An unknown driver leaves SoundDriver as it was and is counted as refused.
            if (key.text == &TGame::SoundDriver) {
                const auto known =
                    std::find(std::begin(kSoundDrivers), std::end(kSoundDrivers), line.Value);
                if (known == std::end(kSoundDrivers)) {
                    SayRefused(source, line, "is no sound driver: kept " + SoundDriver);
                    refused++;
                    continue;
                }
            }
            // Text fields, the version included, are taken as they stand. IniFill still writes
            // AppVersion back for the version.
            if (!key.number) {
                this->*key.text = line.Value;
                continue;
            }
            // Examples: "Sound Volume=150" is clamped to 100, reported and counted. "Full
            // Screen=5" keeps the old value and is counted. "Full Screen=abc" reads as 0, which is
            // in range, so it is taken silently.
            const int value = ToInt(line.Value);
            const std::string range =
                " outside " + std::to_string(key.low) + " to " + std::to_string(key.high);
            if (value >= key.low && value <= key.high) {
                this->*key.number = value;
            } else if (key.clamp) {
                this->*key.number = std::clamp(value, key.low, key.high);
                SayRefused(source, line,
                           "is" + range + ": set to " + std::to_string(this->*key.number));
                refused++;
            } else {
                SayRefused(source, line,
                           "is" + range + ": kept " + std::to_string(this->*key.number));
                refused++;
            }
        }
    }
    return refused;
}

void TGame::IniUpdate(int markChanged) {
    // TRetry::Run is given the attempt and the delay. The attempt reports 0 when the change marker
    // could not be written.
    TRetry::Run([&] { return IniUpdateAttempt(markChanged); }, Ini.RetryDelayMs);
}

int TGame::IniUpdateAttempt(int markChanged) {
    // A game whose settings were never read still saves where they belong.
    if (Ini.FileName.empty()) Ini.FileName = SettingsBasePath();
    IniFill();
    Ini.Save();
    // The marker records that settings changed during this run. If the run then ends badly,
    // CheckGoodExitAttempt rebuilds the settings from the defaults.
    if (markChanged && !CreateEmptyFile(MarkerPath("inichanged.dat"))) return 0;
    return 1;
}

void TGame::MakeGoodExit() {
    // Works even without a Game: the attempt then uses the delay TRetry::DELAY_MS and the path
    // SharedDataPath.
    TRetry::Run(MakeGoodExitAttempt, Game ? Game->Ini.RetryDelayMs : TRetry::DELAY_MS);
}

int TGame::MakeGoodExitAttempt() {
    std::string path = Game ? Game->MarkerPath("GoodExit.dat") : SharedDataPath + "GoodExit.dat";
    return CreateEmptyFile(path) ? 1 : 0;
}

void TGame::CheckGoodExit() {
    TRetry::Run([this] { return CheckGoodExitAttempt(); }, Ini.RetryDelayMs);
}

int TGame::CheckGoodExitAttempt() {
    const std::string goodExit = MarkerPath("GoodExit.dat");
    const std::string changed = MarkerPath("inichanged.dat");
    std::error_code ec;
    if (Exists(goodExit)) {
        // The last run ended cleanly.
        fs::remove(goodExit, ec);
        // A marker that could not be deleted makes the attempt fail. Otherwise the next start
        // would wrongly count as a clean end.
        if (Exists(goodExit)) return 0;
    } else {
        // Crashed, killed, or never run. A display change is undone: it may be what crashed.
        if (Exists(changed)) {
            std::string settings = SettingsBasePath() + ".ini";
            std::string defaults = ResolveDataPath(DataPrefix + "data/default.ini");
            // Kept on failure, so the next attempt (or the next start) restores again.
            if (!RestoreDefaultSettings(settings, defaults)) return 0;
        }
        // Only when the shared folder already exists, so a first run with no folder yet does not
        // force windowed mode.
        if (UseWindowedModeAfterCrash && UseCorrectPath && fs::is_directory(SubPath, ec))
            UseWindowedModeAfterCrash = 2;
    }
    // Success only once the change marker is gone, whichever branch ran.
    fs::remove(changed, ec);
    return Exists(changed) ? 0 : 1;
}

void TGame::ParticlesSet(int v, int save) {
    // Example: ParticlesChange(10) from 95 gives 100.
    Particles = std::clamp(v, 0, 100);
    // Only a save of exactly 1 writes the settings with the change marker and restarts the
    // fixed-rate timing.
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::ParticlesChange(int d) {
    ParticlesSet(Particles + d, 1);
}
