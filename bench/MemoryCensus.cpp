// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the memory of a group of processes: every physical page mapped by any of them counted once (from
// /proc/PID/pagemap, which shows page frame numbers to root only), and the sum of their proportional set
// sizes (PSS) beside it.
//
// Usage: memory_census PID...   Prints: "unique_kib=N pss_kib=N processes=N".

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t Present = 1ULL << 63;
constexpr std::uint64_t FrameMask = (1ULL << 55) - 1;

struct Mapping {
    std::uint64_t Start = 0;
    std::uint64_t End = 0;
    std::uint64_t RssKib = 0;
};

// The mappings of a process with their resident size, and its PSS; false when the process is gone.
bool ReadSmaps(const std::string& pid, std::vector<Mapping>& mappings, std::uint64_t& pssKib) {
    std::ifstream smaps("/proc/" + pid + "/smaps");
    if (!smaps)
        return false;
    std::string line;
    while (std::getline(smaps, line)) {
        unsigned long long start = 0, end = 0, kib = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &start, &end) == 2 && line.find(':') > line.find(' ')) {
            mappings.push_back({start, end, 0});
        } else if (std::sscanf(line.c_str(), "Rss: %llu kB", &kib) == 1 && !mappings.empty()) {
            mappings.back().RssKib = kib;
        } else if (std::sscanf(line.c_str(), "Pss: %llu kB", &kib) == 1) {
            pssKib += kib;
        }
    }
    return true;
}

// Appends the frame number of every present page of the resident mappings.
bool AddFrames(const std::string& pid, const std::vector<Mapping>& mappings,
               std::vector<std::uint64_t>& frames) {
    const int pagemap = ::open(("/proc/" + pid + "/pagemap").c_str(), O_RDONLY);
    if (pagemap < 0)
        return false;
    const std::uint64_t pageSize = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    std::vector<std::uint64_t> entries(64 * 1024);
    for (const Mapping& mapping : mappings) {
        if (mapping.RssKib == 0)
            continue;
        for (std::uint64_t page = mapping.Start / pageSize; page < mapping.End / pageSize;) {
            const std::uint64_t count =
                std::min<std::uint64_t>(entries.size(), mapping.End / pageSize - page);
            const ssize_t got = ::pread(pagemap, entries.data(), count * 8, static_cast<off_t>(page * 8));
            if (got <= 0)
                break;
            for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(got) / 8; ++i)
                if (entries[i] & Present)
                    frames.push_back(entries[i] & FrameMask);
            page += static_cast<std::uint64_t>(got) / 8;
        }
    }
    ::close(pagemap);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: memory_census PID...\n";
        return 2;
    }
    std::vector<std::uint64_t> frames;
    std::uint64_t pssKib = 0;
    int processes = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<Mapping> mappings;
        if (!ReadSmaps(argv[i], mappings, pssKib))
            continue; // ended meanwhile
        if (!AddFrames(argv[i], mappings, frames)) {
            std::cerr << "memory_census: cannot read /proc/" << argv[i] << "/pagemap\n";
            return 1;
        }
        ++processes;
    }
    if (!frames.empty() &&
        std::all_of(frames.begin(), frames.end(), [](std::uint64_t f) { return f == 0; })) {
        std::cerr << "memory_census: page frame numbers are hidden; run as root\n";
        return 1;
    }
    std::sort(frames.begin(), frames.end());
    const auto unique =
        static_cast<std::uint64_t>(std::unique(frames.begin(), frames.end()) - frames.begin());
    const std::uint64_t pageKib = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) / 1024;
    std::cout << "unique_kib=" << unique * pageKib << " pss_kib=" << pssKib << " processes=" << processes
              << '\n';
    return 0;
}
