// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliArguments.h"

#include "CliError.h"
#include "data/ProductInfo.h"

#include <algorithm>
#include <iterator>

namespace mirtovan {
namespace {

// Field points at the std::optional<std::string> member the option fills. ParseCliArguments writes
// the value through it with parsed.*Field.
struct ValueOption {
    std::string_view ShortName; // empty when there is none
    std::string_view LongName;
    std::optional<std::string> CliArguments::*Field;
};

// Each value can be given as name=value in one argument or as the argument that follows the name.
constexpr ValueOption ValueOptions[] = {
    {"", "--install", &CliArguments::InstallFolder},
    {"", "--book", &CliArguments::Book},
    {"-o", "--output", &CliArguments::OutputFile},
};

// Field points at the bool member that is set to true when the flag is named. Naming a flag twice
// changes nothing more.
struct FlagOption {
    std::string_view ShortName; // empty when there is none
    std::string_view LongName;
    bool CliArguments::*Field;
};

constexpr FlagOption FlagOptions[] = {
    {"-h", "--help", &CliArguments::Help},    {"-v", "--version", &CliArguments::Version},
    {"", "--json", &CliArguments::Json},      {"", "--all", &CliArguments::AllCollections},
    {"", "--words", &CliArguments::AllWords},
};

// Whether an option of either table goes by name.
template <typename Option> bool IsNamed(const Option& option, std::string_view name) {
    // Testing ShortName for empty first stops an option that has no short form from matching an
    // empty name.
    return name == option.LongName || (!option.ShortName.empty() && name == option.ShortName);
}

} // namespace

// Walks the arguments once, in order, so options and operands may be mixed. Operands keep their
// order, and any error is thrown as a CliError of kind Usage.
CliArguments ParseCliArguments(const std::vector<std::string>& arguments) {
    CliArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is kept as an operand, and so is every argument after "--". A value option's
        // own value is never seen here, because that branch consumes it by advancing i.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            parsed.Operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Flags are compared against the whole argument, so "--help=x" is not a flag. It then
        // fails as a value option and is reported as "Unknown option 'help'".
        const auto flag = std::find_if(std::begin(FlagOptions), std::end(FlagOptions),
                                       [&](const FlagOption& option) { return IsNamed(option, argument); });
        if (flag != std::end(FlagOptions)) {
            parsed.*flag->Field = true;
            continue;
        }
        // With no '=', find returns npos and substr keeps the whole argument as the name.
        // "--book=3" gives the name "--book" and the value "3", and "--book=" gives an empty
        // value.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        bool known = false;
        // The value option names are all distinct, so at most one option matches. The next
        // argument is therefore consumed at most once.
        for (const ValueOption& option : ValueOptions) {
            if (!IsNamed(option, name))
                continue;
            known = true;
            // Without '=', the next argument is taken even if it starts with '-'. For example, "-o
            // --json" sets OutputFile to "--json".
            if (equals != std::string::npos)
                parsed.*option.Field = argument.substr(equals + 1);
            else if (i + 1 < arguments.size())
                parsed.*option.Field = arguments[++i];
            else
                throw CliError(CliErrorKind::Usage, "Missing value after '" + argument + "'");
        }
        if (!known) {
            // Leading dashes are stripped from the report, so "--frob=1" gives "Unknown option
            // 'frob'". A name made only of dashes, such as "---", is reported whole.
            const std::size_t start = name.find_first_not_of('-');
            throw CliError(CliErrorKind::Usage, "Unknown option '" +
                                                    (start == std::string::npos ? name : name.substr(start)) +
                                                    "'");
        }
    }
    return parsed;
}

std::string CliHelpText() {
    return "Usage: " + std::string(CliProgramName) +
           " [options] COMMAND [ARGUMENTS]\n"
           "Reads the installed hadith collections from a terminal or a script.\n"
           "\n"
           "Commands:\n"
           "  collections                  The installed collections.\n"
           "  books COLLECTION             The books of a collection with their titles.\n"
           "  show COLLECTION BOOK:NUMBER  One hadith as plain text with its reference line.\n"
           "  search COLLECTION TEXT       The result line of every hadith that holds TEXT, then the count.\n"
           "  search --all TEXT            The same in every installed collection, each line after its\n"
           "                               collection's name, then the total.\n"
           "  export COLLECTION BOOK       The export file of a book.\n"
           "\n"
           "Options:\n"
           "  -h, --help                   Displays help on commandline options.\n"
           "  -v, --version                Displays version information.\n"
           "  --install <DIR>              The install folder, in place of the one mirtovan-install "
           "recorded.\n"
           "  --json                       One JSON object per result (collections, books, show, search);\n"
           "                               a search result holds line, key, collection, book, hadith, title\n"
           "                               and text.\n"
           "  --book <N>                   search: only book N.\n"
           "  --words                      search: hadiths that hold every word of TEXT, in any order.\n"
           "  --all                        search: every installed collection, in place of COLLECTION.\n"
           "  -o, --output <FILE>          export: write FILE instead of standard output (- is standard "
           "output).\n"
           "\n"
           "COLLECTION is a plain name or one of bukhari, muslim, muwatta, dawud, shamaail, fiqh, extras, "
           "in\n"
           "any case. TEXT has at least 3 characters and none of \" * , < > [ ] { | }. An imported\n"
           "collection matches it as the page shows it: case, the marks of Latin letters and of Arabic,\n"
           "and the forms of alef, ya and ta marbuta aside (\"abu\" finds Ab\xC5\xAB); the others compare\n"
           "letters a-z without regard to case. Output is UTF-8. Exit status: 0 found, 1 nothing found,\n"
           "2 usage or install error (--all: a collection that could not be searched).\n";
}

// Keeps the text after the last space of VersionText. If there were no space, rfind would return
// npos, npos + 1 would wrap to 0, and the whole text would be kept.
std::string CliVersionText() {
    // VersionText is "Version 1.0": the tools print the number alone.
    return std::string(CliProgramName) + " " + std::string(VersionText.substr(VersionText.rfind(' ') + 1)) +
           "\n";
}

} // namespace mirtovan
