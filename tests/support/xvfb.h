#pragma once
// An X server of our own for a test of the real window: Xvfb on a free display number, which
// DISPLAY points at while it runs. Pictures are read back with ImageMagick's import and input is
// sent with xdotool.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class XvfbServer {
  public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }
    // The whole screen as 8-bit red, green, blue; empty when it could not be read.
    std::vector<uint8_t> ScreenRgb() const;
    // Runs xdotool with these arguments on this server; true when it succeeded.
    bool Xdotool(const std::string& arguments) const;

  private:
    pid_t pid_ = -1;
    int width_, height_;
    std::string display_;
};
