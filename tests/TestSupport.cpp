/*
 * Helpers for tests: a temp folder with a fresh random name, removed with its contents on
 * destruction; whole-file reading and writing; the text of the error log's last entry; and a
 * registry of layer checks whose resets run highest layer first.
 */
#include "tests/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // Random names are drawn until one does not exist, so the folder is always a new one.
    do {
        path = base / ("rosewick-test-" + std::to_string(rd()));
    } while (std::filesystem::exists(path));
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

std::string TempDir::File(const std::string& name) const {
    return (path / name).string();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string LastErrorLogEntry(const std::filesystem::path& folder) {
    const std::string log = ReadFile(folder / "ErrorLog.txt");
    // An entry is a rule line, a date line and its text.
    const size_t rule = log.rfind(std::string(57, '-') + "\n");
    if (rule == std::string::npos) return "";
    const size_t text = log.find('\n', rule + 58);
    if (text == std::string::npos) return "";
    std::string entry = log.substr(text + 1);
    if (!entry.empty() && entry.back() == '\n') entry.pop_back();
    return entry;
}

namespace {
std::vector<ModuleCheck>& Modules() {
    // A function-local static is built on first use, so registering during static initialisation
    // does not depend on the order other files initialise in.
    static std::vector<ModuleCheck> modules;
    return modules;
}
}  // namespace

bool RegisterModules(std::vector<ModuleCheck> modules) {
    Modules() = std::move(modules);
    return true;
}

const std::vector<ModuleCheck>& RegisteredModules() {
    return Modules();
}

void ResetModules() {
    // Registration is lowest layer first, so walking backwards resets each higher layer before the
    // layers beneath it.
    for (auto m = Modules().rbegin(); m != Modules().rend(); ++m) m->reset();
}

}  // namespace testsupport
