#pragma once

#include <string>
#include <vector>

#include "desktop/process.h"

namespace light {

using Samples = std::vector<double>;

/// The value that so large a part of the samples does not exceed.
double Quantile(Samples samples, double part);
inline double Median(const Samples& samples) { return Quantile(samples, 0.5); }

/// Seconds, on a clock that all processes share.
double Now();
/// Of all its threads together.
double ProcessorSeconds(pid_t process);
/// Its resident set size, which no other program lowers by sharing libraries.
double ResidentMiB(pid_t process);
/// The part of ours that is no file's, and so does not depend on who else maps the libraries.
double OwnMemoryInMiB();

/// The variable under which a program reports the moments below.
std::string ProbeVariable();
Samples MomentsShown(const desktop::Process& process);
Samples MomentsPresented(const desktop::Process& process);

}  // namespace light
