// mirtovan-mkresdll: packs files into a resource-only DLL of RT_HTML resources.

#include "platform/AtomicFile.h"
#include "platform/ResourceDllWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

constexpr const char* Usage = "usage: mirtovan-mkresdll [--machine i386|amd64] OUTPUT.dll INPUT...\n"
                              "  INPUT is NAME=FILE (resource NAME from FILE) or a directory (each regular\n"
                              "  file in it becomes a resource named as the file)\n";

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWholeFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        throw std::runtime_error("cannot read " + file.string() + ": " +
                                 (fs::exists(file, error) ? "not a regular file" : "no such file"));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void AddDirectory(const fs::path& directory, std::vector<ResourceEntry>& entries) {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(directory))
        if (item.is_regular_file())
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        entries.push_back({file.filename().string(), RT_HTML, ReadWholeFile(file)});
}

void AddInput(const std::string& input, std::vector<ResourceEntry>& entries) {
    std::error_code error;
    if (fs::is_directory(input, error))
        return AddDirectory(input, entries);
    const auto equals = input.find('=');
    if (equals == std::string::npos)
        throw UsageError("\"" + input + "\" is neither NAME=FILE nor a directory");
    if (equals == 0 || equals + 1 == input.size())
        throw UsageError("\"" + input + "\": NAME=FILE needs both a name and a file");
    entries.push_back({input.substr(0, equals), RT_HTML, ReadWholeFile(input.substr(equals + 1))});
}

int Run(const std::vector<std::string>& arguments) {
    PeMachine machine = PeMachine::I386;
    std::size_t next = 0;
    if (next < arguments.size() && arguments[next] == "--machine") {
        if (next + 1 >= arguments.size())
            throw UsageError("--machine needs i386 or amd64");
        const std::string& name = arguments[next + 1];
        if (name != "i386" && name != "amd64")
            throw UsageError("unknown machine \"" + name + "\": use i386 or amd64");
        machine = name == "amd64" ? PeMachine::Amd64 : PeMachine::I386;
        next += 2;
    }
    if (arguments.size() < next + 2)
        throw UsageError("an output file and at least one input are needed");
    const std::string& output = arguments[next];
    std::vector<ResourceEntry> entries;
    for (std::size_t i = next + 1; i < arguments.size(); ++i)
        AddInput(arguments[i], entries);
    if (entries.empty())
        throw std::runtime_error("no files to pack");
    WriteFileAtomically(output, BuildResourceDll(entries, machine));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "mirtovan-mkresdll: " << error.what() << '\n' << Usage;
    } catch (const std::exception& error) {
        std::cerr << "mirtovan-mkresdll: " << error.what() << '\n';
    }
    return 1;
}
