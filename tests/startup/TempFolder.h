/*
 * Makes a folder with a unique name under the system's temporary folder when constructed and
 * deletes it, with everything inside, when destroyed. File and WriteFile build paths and files
 * inside it. Copying is deleted so that only one object ever removes the folder.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mirtovan::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp fills in the trailing XXXXXX in place, so the pattern has to be a writable
        // buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "mirtovan-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        Path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Owner permissions are added first so that a test which left the folder read-only does
        // not stop remove_all. Errors go to ignored, so the destructor never throws.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (Path / name).string(); }

    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string fileName = File(name);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(fileName, std::ios::binary) << bytes;
        return fileName;
    }

    std::filesystem::path Path;
};

} // namespace mirtovan::testing
