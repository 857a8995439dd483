// SPDX-License-Identifier: GPL-3.0-or-later
// Find Now to the last listed line, through the real search dialog on the offscreen screen, on the largest
// demo collection, for the three letters found in the most of its records (no text of three letters or more
// is in every record), after one listing that is not timed. Beside it, interleaved and in turns first, the
// toolkit's floor: a plain list view of the same size given the same lines in one piece and painted once.

#include "GuiBenchmark.h"
#include "Spread.h"
#include "ui/search/SearchDlg.h"
#include "search/SearchStore.h"
#include "ui/browser/InformationDlg.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace mirtovan {
namespace {

using bench::Report;
using bench::Samples;
using bench::Timed;

const std::string InstallPath = MIRTOVAN_DEMO_DIR "/install/";

// The demo collection with the most records, its dialog prepared, shown and its store built.
struct DialogOnLargest {
    DialogOnLargest() {
        std::size_t most = 0;
        for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
            const CollectionInfo& info = *FindCollection(id);
            LoadedModule module(InstallPath + std::string(info.LibraryFile));
            std::size_t records = 0;
            for (int page = 1; page <= info.BookCount; ++page)
                if (const auto text = FindResourceBytes(
                        module.Handle(), RT_HTML, std::string(info.ResourcePrefix) + std::to_string(page)))
                    records += static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')) + 1;
            if (records > most) {
                most = records;
                Module = std::move(module);
                Collection = id;
            }
        }
        if (Module.Handle() == 0)
            throw std::runtime_error("no demo install: build the demo target");
        Dialog.PrepareSearch(InstallPath, Module.Handle(), Collection);
        Dialog.findChild<QTimer*>(QStringLiteral("Timer"))->setInterval(0);
        Dialog.show();
        if (!QTest::qWaitFor([&] { return Dialog.Search().StoreState() == SearchStoreState::Built; }, 120000))
            throw std::runtime_error("the store was not built");
        Text = MostCommonTrigram();
    }

    // The three letters (a..z, without regard to case) held by the most records.
    std::string MostCommonTrigram() const {
        std::map<std::string, std::size_t> holding;
        const SearchStore& store = Dialog.Search().Store();
        for (std::size_t p = 0; p < store.Size(); ++p) {
            const std::string upper = SearchUpperCase(store.Record(p));
            std::set<std::string> seen;
            for (std::size_t i = 0; i + 3 <= upper.size(); ++i)
                if (std::all_of(upper.begin() + static_cast<long>(i),
                                upper.begin() + static_cast<long>(i) + 3,
                                [](char c) { return c >= 'A' && c <= 'Z'; }))
                    seen.insert(upper.substr(i, 3));
            for (const std::string& trigram : seen)
                ++holding[trigram];
        }
        return std::max_element(holding.begin(), holding.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }

    static std::unique_ptr<DialogOnLargest>& Instance() {
        static std::unique_ptr<DialogOnLargest> instance;
        return instance;
    }

    TInformationDlg Information;
    TSearchDlg Dialog{Information};
    LoadedModule Module;
    CollectionId Collection = NoCollectionId;
    std::string Text;
};

void FindNowToTheLastLine(benchmark::State& state) {
    auto& instance = DialogOnLargest::Instance();
    if (!instance)
        instance = std::make_unique<DialogOnLargest>();
    DialogOnLargest& largest = *instance;
    TSearchDlg& dialog = largest.Dialog;
    auto& box = *dialog.findChild<QComboBox*>(QStringLiteral("SearchCombo"));
    auto& findNow = *dialog.findChild<QPushButton*>(QStringLiteral("FindBtn"));
    auto& list = *dialog.findChild<QListView*>(QStringLiteral("ResultList"));
    const QString text =
        QString::fromLatin1(largest.Text.data(), static_cast<qsizetype>(largest.Text.size()));

    // The floor's view: the same size, font and one-height lines, on its own window.
    QListView floorView;
    QStringListModel floorModel;
    floorView.setModel(&floorModel);
    floorView.setUniformItemSizes(true);
    floorView.setFont(list.font());
    floorView.resize(list.size());
    floorView.show();

    // One Find Now to the last listed line, in seconds.
    bool finished = true;
    const auto listAll = [&] {
        box.setEditText(text);
        const double seconds = Timed([&] {
            findNow.click();
            QCoreApplication::processEvents(); // the last state painted
        });
        finished = finished &&
                   static_cast<std::size_t>(list.model()->rowCount()) == dialog.Search().Results().size() &&
                   findNow.isEnabled();
        return seconds;
    };
    // The floor's lines: those of a first listing, not timed.
    listAll();
    QStringList lines;
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row)
        lines.push_back(model.index(row, 0).data().toString());

    Samples dialogTimes, floorTimes;
    std::size_t round = 0;
    for (auto _ : state) {
        bench::RunRotated(round++, {[&] { dialogTimes.Add(listAll()); },
                                    [&] {
                                        floorTimes.Add(Timed([&] {
                                            floorModel.setStringList(lines);
                                            QCoreApplication::processEvents();
                                        }));
                                        floorModel.setStringList({});
                                        QCoreApplication::processEvents();
                                    }});
        if (!finished) {
            state.SkipWithError("the listing did not finish");
            return;
        }
        state.SetIterationTime(dialogTimes.Values.back());
    }
    Report(state, "dialog", dialogTimes);
    Report(state, "floor", floorTimes);
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["records"] = static_cast<double>(dialog.Search().Store().Size());
    state.SetLabel(std::string(FindCollection(largest.Collection)->PlainName) + ", \"" + largest.Text + "\"");
}
BENCHMARK(FindNowToTheLastLine)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mirtovan

int main(int argc, char** argv) {
    mirtovan::bench::PrepareGuiBenchmark();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    mirtovan::DialogOnLargest::Instance().reset(); // the windows go before the application object
    benchmark::Shutdown();
    return 0;
}
