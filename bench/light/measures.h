#pragma once

#include <string>
#include <vector>

namespace light {

/// Prints the figures as a Markdown table, each as soon as it is known.
class Report {
public:
    Report();

    void Add(const std::string& what, const std::string& measured, const std::string& target,
             bool isMet);
    bool IsAllMet() const { return isAllMet_; }

private:
    bool isAllMet_ = true;
};

/// The program and its options: with --accelerated, to draw through SDL's renderer.
std::vector<std::string> AppCommand();
extern bool isAccelerated;

/// What the empty window needs to paint in software on its frame buffer.
inline const std::vector<std::string> kSoftwareFrameBuffer{"SDL_FRAMEBUFFER_ACCELERATION=0"};

// Of the real program in its window.
void MeasureStart(Report& report);
void MeasureWindow(Report& report);

// Of the app in this process, on a virtual clock.
void MeasureGrowth(Report& report);
void MeasureFrames(Report& report);
void MeasureSelfPlay(Report& report);

}  // namespace light
