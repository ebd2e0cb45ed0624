#pragma once
// A fresh directory of its own under the system's temporary directory, removed with
// everything in it when the object goes. Tests run in parallel, so none shares a path.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace sniper::test {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "sniper") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace sniper::test
