// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-gendataset OUT.json: writes a generated collection in the open hadith dataset's schema, for the
// demo's imported collection and the benchmarks. The same options give the same bytes on every run.

#include "GeneratedDataset.h"
#include "data/ProductInfo.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

int main(int argc, char** argv) {
    // QCoreApplication::arguments() below reads the arguments this object was given, so it must
    // exist first.
    QCoreApplication application(argc, argv);
    mirtovan::SetProgramIdentity("mirtovan-gendataset", mirtovan::VersionNumber);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a generated collection in the open hadith dataset's schema into OUT.json."));
    const QCommandLineOption hadithsOption(QStringLiteral("hadiths"), QStringLiteral("How many (600)."),
                                           QStringLiteral("N"), QStringLiteral("600"));
    const QCommandLineOption booksOption(QStringLiteral("books"), QStringLiteral("How many books (12)."),
                                         QStringLiteral("N"), QStringLiteral("12"));
    parser.addOptions({hadithsOption, booksOption});
    const mirtovan::PositionalArgument positionals[] = {{"OUT.json", "The file to write."}};
    // When ParseCommandLine returns a code, the run ends with it before any option value is read.
    if (const auto exitCode = mirtovan::ParseCommandLine(parser, QCoreApplication::arguments(), positionals))
        return *exitCode;
    mirtovan::DatasetShape shape;
    bool hadithsOk = false;
    bool booksOk = false;
    shape.Hadiths = parser.value(hadithsOption).toInt(&hadithsOk);
    shape.Books = parser.value(booksOption).toInt(&booksOk);
    // toInt leaves its ok flag false for text that is not a number, and such a value is refused
    // like one out of range.
    if (!hadithsOk || !booksOk || shape.Hadiths < 1 || shape.Books < 1 || shape.Books > 998)
        return mirtovan::ReportUsageError(QStringLiteral("--hadiths and --books take a number from 1"));
    try {
        // encodeName gives the path in the file system's local encoding, so that a name outside
        // ASCII reaches the right file.
        mirtovan::WriteFileAtomically(QFile::encodeName(parser.positionalArguments().constFirst()).toStdString(),
                                      mirtovan::GenerateDatasetJson(shape));
    } catch (const std::exception& error) {
        // Any failure to write is reported under the program's name and exits with 1.
        std::cerr << "mirtovan-gendataset: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
