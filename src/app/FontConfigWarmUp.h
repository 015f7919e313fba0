#pragma once

#include <thread>

// On Linux Qt finds its fonts through fontconfig, which reads its configuration files and font
// caches the first time a font is asked for: the largest single cost of showing the window
// (some 24 million instructions, ahead of the first text the window measures). Made as the
// program starts, this reads them on a thread of its own while QApplication connects to the
// display, loads its plugins and waits for the window system; Qt's own first call then finds
// fontconfig ready. It is the call Qt makes itself, so the fonts found are the same. Where no
// fontconfig is loaded it does nothing.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until fontconfig is ready (at once when it already is, or was never started).
    void Wait();

private:
    std::thread thread_;
};
