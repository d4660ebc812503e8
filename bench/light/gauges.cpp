/*
 * Reads the processor time and memory of processes, and boils samples down to a quantile. Memory
 * comes from the kernel's smaps_rollup text and moments from what a program run under the probe
 * has printed, and both go through one parser of labelled lines. Nothing is kept between calls.
 */
#include "light/gauges.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "platform/ports/disk_files.h"

namespace light {
namespace {

/// The number that follows the label, on each whole line that begins with it.
Samples NumbersAfter(const std::string& label, const std::string& text) {
    Samples numbers;
    // Text after the last newline is dropped, as a line still being written could give half a
    // number. Without a newline, rfind gives npos, npos + 1 is 0 and nothing is read.
    std::istringstream lines{text.substr(0, text.rfind('\n') + 1)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) numbers.push_back(std::stod(line.substr(label.size())));
    }
    return numbers;
}

}  // namespace

double Quantile(Samples samples, double part) {
    std::sort(samples.begin(), samples.end());
    // Of 31 samples, part 0.5 takes index 15 and part 1 the last; there must be at least one.
    return samples.at(std::lround(part * double(samples.size() - 1)));
}

double Now() {
    return std::chrono::duration<double>{std::chrono::steady_clock::now().time_since_epoch()}
        .count();
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("a process has no clock");
    }
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

double ResidentMiB(pid_t process) {
    const std::string usage = platform::ReadFile(fmt::format("/proc/{}/smaps_rollup", process));
    return NumbersAfter("Rss:", usage).at(0) / 1024;
}

double OwnMemoryInMiB() {
    return NumbersAfter("Pss_Anon:", platform::ReadFile("/proc/self/smaps_rollup")).at(0) / 1024;
}

std::string ProbeVariable() { return "LD_PRELOAD=" PRESENT_PROBE; }

Samples MomentsShown(const desktop::Process& process) {
    return NumbersAfter("shown", process.Output());
}

Samples MomentsPresented(const desktop::Process& process) {
    return NumbersAfter("presented", process.Output());
}

}  // namespace light
