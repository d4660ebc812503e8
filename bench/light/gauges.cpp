#include "light/gauges.h"

#include <fmt/core.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <span>
#include <sstream>
#include <stdexcept>

#include "platform/ports/disk_files.h"

namespace light {
namespace {

/// The number that follows the label, on each whole line that begins with it.
Samples NumbersAfter(const std::string& label, const std::string& text) {
    Samples numbers;
    std::istringstream lines{text.substr(0, text.rfind('\n') + 1)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) numbers.push_back(std::stod(line.substr(label.size())));
    }
    return numbers;
}

}  // namespace

double Quantile(Samples samples, double part) {
    std::sort(samples.begin(), samples.end());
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

double MemoryInMiB(pid_t process) {
    const std::string usage = platform::ReadFile(fmt::format("/proc/{}/smaps_rollup", process));
    return NumbersAfter("Pss:", usage).at(0) / 1024;
}

double OwnMemoryInMiB() {
    return NumbersAfter("Pss_Anon:", platform::ReadFile("/proc/self/smaps_rollup")).at(0) / 1024;
}

void LetGoOfLibraries() {
    const auto dropCode = [](dl_phdr_info* library, std::size_t /*size*/, void* /*data*/) {
        for (const auto& segment : std::span{library->dlpi_phdr, library->dlpi_phnum}) {
            if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
            const std::uintptr_t start = library->dlpi_addr + segment.p_vaddr;
            const std::uintptr_t page = start - start % getpagesize();
            // NOLINTNEXTLINE(performance-no-int-to-ptr)
            madvise(reinterpret_cast<void*>(page), start + segment.p_memsz - page, MADV_DONTNEED);
        }
        return 0;
    };
    dl_iterate_phdr(dropCode, nullptr);
}

std::string ProbeVariable() { return "LD_PRELOAD=" PRESENT_PROBE; }

Samples MomentsShown(const desktop::Process& process) {
    return NumbersAfter("SDL_ShowWindow", process.Output());
}

Samples MomentsPresented(const desktop::Process& process) {
    return NumbersAfter("SDL_RenderPresent", process.Output());
}

}  // namespace light
