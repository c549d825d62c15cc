#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/TestSupport.h"

namespace {

// After each test, every layer the program links must be as the program starts: a fixture
// resets what it changed. What one left behind fails the run (and is put back, so the next
// test starts clean).
class ModuleStateCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const auto& modules = testsupport::RegisteredModules();
        std::string left;
        for (const auto& m : modules)
            if (std::string changes = m.changes(); !changes.empty())
                left += std::string("  ") + m.layer + ": " + changes;
        if (left.empty()) return;
        dirty = true;
        std::cout << "[  DIRTY   ] " << test.test_suite_name() << "." << test.name()
                  << " left module-wide state behind:\n"
                  << left << std::flush;
        testsupport::ResetModules();
    }
    bool dirty = false;
};

}  // namespace

// Tests run the real SDL and OpenAL code without a display or a sound card. Defaults only:
// a developer may still point a run at a real display or device.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    ::testing::InitGoogleTest(&argc, argv);
    auto* check = new ModuleStateCheck;
    // The listeners' list owns it from here.
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    const int result = RUN_ALL_TESTS();
    return result != 0 || check->dirty ? 1 : 0;
}
