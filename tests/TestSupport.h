#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A fresh, empty folder under the system temp folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Path() joined with name, as a string with forward slashes.
    std::string File(const std::string& name) const;

private:
    std::filesystem::path path;
};

// Writes text to path, creating parent folders.
void WriteFile(const std::filesystem::path& path, const std::string& text);
// The whole file as a string ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);
// The text of the error log's last entry in folder ("" without a log).
std::string LastErrorLogEntry(const std::filesystem::path& folder);

// A layer's module-wide objects as a test program sees them: what differs from how the program
// starts, and the layer's reset.
struct ModuleCheck {
    const char* layer;
    std::string (*changes)();
    void (*reset)();
};
// The layers a test program links, the lowest first. Called during static initialisation
// (nothing there touches SDL or OpenAL); returns true.
bool RegisterModules(std::vector<ModuleCheck> modules);
const std::vector<ModuleCheck>& RegisteredModules();
// Every registered layer back to how the program starts, the highest first: what each
// fixture's TearDown ends with.
void ResetModules();

}  // namespace testsupport
