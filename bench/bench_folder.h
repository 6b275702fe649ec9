#pragma once
// A folder of the benchmark's own for the files it writes: saving a new file looks its name up in
// the folder first, so a shared folder full of other files would be measured with the codec.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_folder {

struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/gyrovale_bench_XXXXXX";
        if (mkdtemp(name) != nullptr) path = name;
    }
    ~Folder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// The path of a file named `name` in the folder, made on first use and removed at exit.
inline std::string BenchFile(const char* name) {
    static const Folder folder;
    return (folder.path.empty() ? std::string("/tmp") : folder.path) + "/" + name;
}

} // namespace bench_folder
