// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-gensamples OUTDIR: writes the sample plug-in databases of the seven collections, one folder per
// collection (OUTDIR/Bukhari32, ...), one file per page resource, named exactly as the resource. Pack a
// folder with mirtovan-mkresdll to make the plug-in database. The output is the same, byte for byte, on every
// run.

#include "SampleCollection.h"
#include "data/ProductInfo.h"
#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Makes OUTDIR/Folder with any missing parents and writes each resource into a file of its name,
// replacing older ones. The first failure is reported on stderr and returns false; files already
// written stay.
bool WriteCollection(const std::filesystem::path& outDir, const mirtovan::SampleCollection& collection) {
    const std::filesystem::path folder = outDir / collection.Folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "mirtovan-gensamples: cannot create " << folder.string() << ": " << error.message()
                  << "\n";
        return false;
    }
    for (const mirtovan::SampleResource& resource : collection.Resources) {
        const std::filesystem::path file = folder / resource.Name;
        // Binary mode keeps the CR LF line ends byte for byte on every platform.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(resource.Bytes.data(), static_cast<std::streamsize>(resource.Bytes.size()));
        out.close();
        // Checking after close also catches a failed open or a failed final flush.
        if (!out) {
            std::cerr << "mirtovan-gensamples: cannot write " << file.string() << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    mirtovan::SetProgramIdentity("mirtovan-gensamples", mirtovan::VersionNumber);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the sample plug-in databases of the seven collections into OUTDIR, one folder\n"
        "each (Bukhari32, ...), one file per page resource; pack a folder with mirtovan-mkresdll."));
    const mirtovan::PositionalArgument positionals[] = {
        {"OUTDIR", "The folder to write into (made if missing)."}};
    // A returned code ends the program at once with that code.
    if (const auto exitCode = mirtovan::ParseCommandLine(parser, QCoreApplication::arguments(), positionals))
        return *exitCode;
    // encodeName gives the name in the file system's local encoding, so a non-ASCII OUTDIR reaches
    // std::filesystem as the system expects it.
    const std::filesystem::path outDir =
        QFile::encodeName(parser.positionalArguments().constFirst()).toStdString();
    // Collections are built and written one at a time in id order. A write failure ends the run
    // with 1 and keeps the folders finished before it.
    for (mirtovan::CollectionId id = mirtovan::FirstCollectionId; id <= mirtovan::LastCollectionId; ++id) {
        const mirtovan::SampleCollection collection = mirtovan::BuildSampleCollection(id);
        if (!WriteCollection(outDir, collection))
            return 1;
        // The byte count printed is the sum of the resource sizes, CR LF included.
        std::size_t bytes = 0;
        for (const mirtovan::SampleResource& resource : collection.Resources)
            bytes += resource.Bytes.size();
        std::cout << collection.Folder << ": " << collection.Records << " records, " << bytes << " bytes\n";
    }
    return 0;
}
