#pragma once
// Starting a built program, such as the game's executable, as a player would from a shell.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

// A file of the build tree, named relative to the folder above the test binary's.
inline std::string BesideTests(const char* name) {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, size_t(length > 0 ? length : 0));
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/') + 1) + name;
}

struct ProgramOutput {
    int exitCode; // -1 when it did not start or did not exit by itself
    std::string out;
    std::string errors;
};

namespace program_run_detail {

inline std::string TakeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return text;
}

inline std::string CaptureFile(const char* stream) {
    std::string pattern = std::string("/tmp/gyrovale_") + stream + "_XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor >= 0) close(descriptor);
    return pattern;
}

// Starts the program and waits for its end: its exit code, or -1.
inline int Spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions,
                 char** environment) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], actions, nullptr, argv.data(), environment) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace program_run_detail

// Runs the program `arguments[0]` to its end, in `folder` when one is given, with what it prints
// on its standard output and error kept.
inline ProgramOutput ProgramRunCaptured(const std::vector<std::string>& arguments,
                                        const std::string& folder = "", char** environment = environ) {
    const std::string outPath = program_run_detail::CaptureFile("out");
    const std::string errorPath = program_run_detail::CaptureFile("errors");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_TRUNC, 0);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int exitCode = program_run_detail::Spawn(arguments, &actions, environment);
    posix_spawn_file_actions_destroy(&actions);
    return {exitCode, program_run_detail::TakeFile(outPath), program_run_detail::TakeFile(errorPath)};
}

// The same, with the output left to the test's own.
inline int ProgramRun(const std::vector<std::string>& arguments, char** environment = environ) {
    return program_run_detail::Spawn(arguments, nullptr, environment);
}
