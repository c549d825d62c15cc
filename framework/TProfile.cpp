/*
 * Saves and loads a player's profile as a binary file, low byte first: five counters stored with
 * offsets, the time, three flags, an optional marker word, the hint flags, then whatever
 * SaveUserFunction writes. Each save is built in memory, written through
 * TIniFile::WriteAtomically, retried by TRetry and reported through the static hooks. A load reads
 * the whole file into locals before any member changes, and tries again only when the file cannot
 * be opened. When loading fails it falls back to the ".backup" copy if ProfileUseBackup is set,
 * else keeps a ".bad" copy. Backup reuses Save by switching the static extension for the length of
 * the call.
 */
#include "framework/TProfile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Messages.h"
#include "framework/ProfileSelection.h"
#include "framework/TGame.h"
#include "framework/TIniFile.h"
#include "platform/Clock.h"

std::string TProfile::ProfileExtension = "dat";
int TProfile::ProfileHintMarker = 0;
int TProfile::ProfileUseBackup = 0;
std::function<void(TProfile&)> TProfile::ProfileCreatedHook;
std::function<void(int)> TProfile::ProfileHintShownHook;
std::function<void(const std::string&)> TProfile::ProfileSaveFailedHook;
std::function<void()> TProfile::ProfileSavedHook;

namespace {

// The counters are stored with offsets added in 32-bit two's complement, wrapping around.
int32_t Offset(int32_t value, int step) {
    // Unsigned arithmetic makes the wrap defined where signed overflow would not be: stored =
    // value + ProfileBase + step × ProfileStep, modulo 2^32.
    uint32_t u = static_cast<uint32_t>(value) + static_cast<uint32_t>(TProfile::ProfileBase) +
                 static_cast<uint32_t>(step) * static_cast<uint32_t>(TProfile::ProfileStep);
    return static_cast<int32_t>(u);
}

int32_t Unoffset(int32_t stored, int step) {
    // Subtracts the same amounts modulo 2^32, so Unoffset(Offset(v, s), s) gives back v for every
    // v and s, even near the int32 limits.
    uint32_t u = static_cast<uint32_t>(stored) - static_cast<uint32_t>(TProfile::ProfileBase) -
                 static_cast<uint32_t>(step) * static_cast<uint32_t>(TProfile::ProfileStep);
    return static_cast<int32_t>(u);
}

void WriteInt(std::ostream& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    // Least significant byte first, so the file's layout does not depend on the host's byte order.
    char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                 static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
    out.write(b, 4);
}

void WriteDouble(std::ostream& out, double v) {
    uint64_t u;
    // memcpy takes the double's bit pattern without breaking aliasing rules; it is then written
    // low byte first, like the ints.
    std::memcpy(&u, &v, sizeof u);
    char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xff);
    out.write(b, 8);
}

bool ReadInt(std::istream& in, int32_t& v) {
    // Read as unsigned char, so a byte of 0x80 or more is not sign-extended into the higher bits.
    unsigned char b[4];
    in.read(reinterpret_cast<char*>(b), 4);
    // A short read means the file ended inside this word; callers turn the false into a
    // corrupt-file report.
    if (in.gcount() != 4) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                             static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool ReadDouble(std::istream& in, double& v) {
    unsigned char b[8];
    in.read(reinterpret_cast<char*>(b), 8);
    if (in.gcount() != 8) return false;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b[i]) << (8 * i);
    std::memcpy(&v, &u, sizeof v);
    return true;
}

}  // namespace

TProfile::TProfile() = default;
TProfile::~TProfile() = default;

// Init runs before the hook, so the hook sees a fresh profile and can attach SaveUserFunction and
// LoadUserFunction before the first Load or Save.
std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    if (ProfileCreatedHook) ProfileCreatedHook(*profile);
    return profile;
}

// Only these fields are reset; the user functions and the save-failure flags keep their values.
void TProfile::Init(const std::string& name) {
    Name = name;
    CurrentLevel = 1;
    LockedLevel = 2;
    Score = 0;
    Lives = 3;
    Kills = 0;
    TimeTaken = 0;
    Difficulty = 0;
    TipsFlag = 1;
    InstructionsFlag = 1;
    ClearHints();
}

void TProfile::ClearHints() {
    HintsSet(0);
}

void TProfile::HintsSet(int value) {
    HintsShown.fill(value);
}

// Any stored value other than 1 counts as not shown: after HintsSet(2), ShowHint(5, 1) returns 1,
// stores 1 and calls the hook with 5; a second call returns 0 without the hook.
int TProfile::ShowHint(int index, int notify) {
    if (index < 0 || index >= MAX_HINTS) return 0;
    int& shown = HintsShown[static_cast<size_t>(index)];
    if (shown == 1) return 0;
    shown = 1;
    if (notify && ProfileHintShownHook) ProfileHintShownHook(index);
    return 1;
}

std::string TProfile::FilePath(const std::string& extension) const {
    // Without a Game the path is relative to the working folder: Name "p1" with extension "dat"
    // gives "p1.dat".
    return (Game ? Game->ProfilePath : std::string()) + Name + "." + extension;
}

void TProfile::Save() {
    if (TRetry::Run([this] { return SaveAttempt(); }, RetryDelayMs)) {
        // A backup's result neither clears nor sets saveFailureTold, so only the profile's own
        // saves decide whether the player is told.
        if (!savingBackup) saveFailureTold = false;
    } else {
        // The last good file is still in place; the log says why this save is missing, and
        // the player hears of it once, since every later hand would be lost too.
        AppendErrorLog("Could not create file '" + FilePath() + "'");
        if (!savingBackup && !saveFailureTold && ProfileSaveFailedHook) {
            saveFailureTold = true;
            ProfileSaveFailedHook(FilePath());
        }
    }
    if (!savingBackup && ProfileSavedHook) ProfileSavedHook();
}

void TProfile::RemovePlayerFiles(const std::string& name) {
    // Deletes only when ProfileNameProblem returns empty; each remove's error is ignored, so
    // missing files are no failure.
    if (!Game || !ProfileNameProblem(name).empty()) return;
    std::error_code ignored;
    for (const char* extension : PLAYER_FILE_EXTENSIONS)
        std::filesystem::remove(Game->ProfilePath + name + "." + extension, ignored);
}

int TProfile::SaveAttempt() {
    // Nothing on disk changes unless the whole content, user record included, reached the stream
    // without error.
    std::ostringstream out(std::ios::binary);
    // Each counter's step is its position, 0 to 4, which the load must repeat in the same order.
    WriteInt(out, Offset(CurrentLevel, 0));
    WriteInt(out, Offset(LockedLevel, 1));
    WriteInt(out, Offset(Score, 2));
    WriteInt(out, Offset(Lives, 3));
    WriteInt(out, Offset(Kills, 4));
    WriteDouble(out, TimeTaken);
    WriteInt(out, Difficulty);
    WriteInt(out, TipsFlag);
    WriteInt(out, InstructionsFlag);
    // With the marker on, the hints start 4 bytes later: 40 header bytes, 4 marker bytes, then 400
    // bytes of hints before the user record.
    if (ProfileHintMarker) WriteInt(out, HintMarkerValue);
    for (int hint : HintsShown) WriteInt(out, hint);
    if (SaveUserFunction) SaveUserFunction(out);
    if (!out) return 0;
    return TIniFile::WriteAtomically(FilePath(), out.str()) ? 1 : 0;
}

int TProfile::Corrupt(const std::string& reason) {
    currentStream.reset();
    ShowMessage("Profile " + Name + " is corrupt: " + reason, 0, 1);
    // loadingError stops Load from retrying: a file that opens but reads wrongly would read the
    // same way again, and its message has been shown.
    loadingError = 1;
    return 0;
}

int TProfile::LoadAttempt() {
    const std::string path = FilePath();
    std::error_code ec;
    // An error from exists falls through to the open below instead of being taken for a missing
    // file.
    if (!std::filesystem::exists(path, ec) && !ec) {
        // A new profile starts with its Init values and the game's fresh record.
        Save();
        return 1;
    }
    currentStream = std::make_unique<std::ifstream>(path, std::ios::binary);
    // An open failure returns 0 without setting loadingError, the one case Load tries again.
    if (!*currentStream) {
        currentStream.reset();
        return 0;
    }
    std::istream& in = *currentStream;
    const std::string endsEarly = "the file '" + path + "' ends inside its header.";

    int32_t raw[5];
    if (!ReadInt(in, raw[0])) return Corrupt(endsEarly);
    if (raw[0] == 0) return Corrupt("First int was 0.");
    for (int i = 1; i < 5; ++i)
        if (!ReadInt(in, raw[i])) return Corrupt(endsEarly);
    double timeTaken = 0;
    int32_t difficulty = 0, tips = 0, instructions = 0;
    if (!ReadDouble(in, timeTaken) || !ReadInt(in, difficulty) || !ReadInt(in, tips) ||
        !ReadInt(in, instructions))
        return Corrupt(endsEarly);
    if (ProfileHintMarker) {
        int32_t marker = 0;
        if (!ReadInt(in, marker) || marker != HintMarkerValue) return Corrupt("Checksum Error.");
    }
    std::array<int, MAX_HINTS> hints{};
    // A file that ends inside the hints leaves the remaining entries 0 instead of failing.
    for (int& hint : hints) {
        int32_t v;
        if (!ReadInt(in, v)) break;
        hint = v;
    }
    // The user function reads from where the hint loop stopped; its 0 makes the file count as
    // corrupt.
    if (LoadUserFunction && !LoadUserFunction(in))
        return Corrupt("the saved progress in '" + path + "' is incomplete or damaged.");
    currentStream.reset();

    // Applied only once the whole file has been read, so a damaged file changes nothing.
    CurrentLevel = Unoffset(raw[0], 0);
    LockedLevel = Unoffset(raw[1], 1);
    Score = Unoffset(raw[2], 2);
    Lives = Unoffset(raw[3], 3);
    Kills = Unoffset(raw[4], 4);
    TimeTaken = timeTaken;
    Difficulty = difficulty;
    TipsFlag = tips;
    InstructionsFlag = instructions;
    HintsShown = hints;
    return 1;
}

int TProfile::Load() {
    loadingError = 0;
    // The delay falls only between attempts, never after the last one.
    for (int attempt = 0; attempt < TRetry::ATTEMPTS; ++attempt) {
        if (LoadAttempt()) return 1;
        if (loadingError) break;
        currentStream.reset();
        if (attempt + 1 < TRetry::ATTEMPTS && RetryDelayMs > 0)
            platform::Clock::Delay(RetryDelayMs);
    }
    // Corrupt has already shown its own message, so this one covers only files that could not be
    // opened.
    if (!loadingError) ShowMessage("Profile " + Name + " failed to load", 0, 1);
    std::error_code ec;
    // An error from exists counts as no backup, leading to KeepBadCopy.
    if (ProfileUseBackup && std::filesystem::exists(FilePath("backup"), ec)) return LoadBackup();
    KeepBadCopy();
    return 0;
}

int TProfile::LoadBackup() {
    const std::string backup = FilePath("backup");
    std::error_code ec;
    if (!std::filesystem::exists(backup, ec)) return 0;
    const std::string path = FilePath();
    // The damaged file goes aside first; the rename's error is ignored, so a missing profile file
    // does not stop the restore.
    std::filesystem::rename(path, FilePath("bad"), ec);
    // The profile ends up either as it was or as a whole copy of the backup, never part of one.
    if (!TIniFile::CopyAtomically(backup, path)) {
        AppendErrorLog("Could not copy backup!");
        return 0;
    }
    // Cleared so the backup is judged afresh: if it is corrupt too, Corrupt sets this again and
    // the call returns 0.
    loadingError = 0;
    if (!LoadAttempt()) return 0;
    ShowMessage("Loaded backup profile.", 0, 1);
    return 1;
}

void TProfile::KeepBadCopy() {
    // The next save rewrites the profile file; what could not be read stays beside it.
    const std::string path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    const std::string bad = FilePath("bad");
    // The message appears only when the copy was made; a failed copy passes silently.
    if (TIniFile::CopyAtomically(path, bad))
        ShowMessage("Profile " + Name + " could not be read; the file is kept as '" + bad + "'.", 0,
                    1);
}

void TProfile::Backup() {
    // FilePath() reads the static ProfileExtension, so Save and its error log name the ".backup"
    // file; during the call every profile's FilePath() gives that extension, and the old one is
    // restored after.
    const std::string extension = ProfileExtension;
    ProfileExtension = "backup";
    savingBackup = true;
    Save();
    savingBackup = false;
    ProfileExtension = extension;
}
