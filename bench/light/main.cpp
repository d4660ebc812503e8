// Measures how light the app is against its targets. See docs/performance.md.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "light/measures.h"

namespace light {

Report::Report() { fmt::print("| what | measured | target | |\n|---|---|---|---|\n"); }

void Report::Add(const std::string& what, const std::string& measured, const std::string& target,
                 bool isMet) {
    fmt::print("| {} | {} | {} | {} |\n", what, measured, target, isMet ? "met" : "**missed**");
    std::fflush(stdout);
    isAllMet_ &= isMet;
}

}  // namespace light
int main() {
    light::Report r;
    light::MeasureStart(r);
}
