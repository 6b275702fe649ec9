/*
 * Starts a private Xvfb process and works with it through shell commands. The constructor forks
 * the server and learns its display number over a pipe; that number becomes display_, which later
 * prefixes the import and xdotool commands. The destructor stops the child and reaps it.
 */
#include "support/xvfb.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

XvfbServer::XvfbServer(int width, int height) : width_(width), height_(height) {
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ends[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(ends[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent drops its write end so that a server which dies early gives end of file below
    // instead of a ten second wait.
    close(ends[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd wait{ends[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wait, 1, 10000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ends[0]);
    // display_ stays empty, so running() is false, but pid_ is kept and the destructor still reaps
    // a started child.
    if (number.empty()) return;
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
}

XvfbServer::~XvfbServer() {
    // After a failed fork pid_ is -1, and kill(-1) would signal every process it may.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

std::vector<uint8_t> XvfbServer::ScreenRgb() const {
    char name[] = "/tmp/gyrovale_screen_XXXXXX";
    const int file = mkstemp(name);
    if (file < 0) return {};
    close(file);
    const std::string command =
        "DISPLAY=" + display_ + " import -window root -depth 8 'rgb:" + std::string(name) + "' 2>/dev/null";
    std::vector<uint8_t> rgb;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(name, std::ios::binary);
        rgb.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::remove(name);
    // A picture of another size counts as unread: 640 x 480 must give 921600 bytes.
    if (rgb.size() != size_t(width_) * size_t(height_) * 3) rgb.clear();
    return rgb;
}

bool XvfbServer::Xdotool(const std::string& arguments) const {
    const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}
