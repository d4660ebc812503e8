#include <gtest/gtest.h>

#include "desktop/process.h"

namespace program {
namespace {

/// Fails the test in which a program that it ran, built with the sanitizers, reported a fault.
class SanitizerReports : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        for (const std::string& report : desktop::TakeSanitizerReports()) {
            ADD_FAILURE() << "a program that the test ran reported:\n" << report;
        }
    }
};

// The listeners are kept by Google Test, which deletes them.
const bool kIsListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SanitizerReports);
    return true;
}();

}  // namespace
}  // namespace program
