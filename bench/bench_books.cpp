// Voucher books: generating a 2000-number book, importing a 2000-number text file (parsing alone
// and through the data panel into the database), and reading a stored book into a page table.
#include "TestServices.h"
#include "vouchers/BookGenerator.h"
#include "vouchers/BookKind.h"
#include "vouchers/BookReader.h"
#include "vouchers/DataPanelController.h"
#include "vouchers/TextImportFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString writeBookFile(const QTemporaryDir& dir) {
    MtRandom random(42);
    const QString path = dir.filePath(QStringLiteral("book.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Ten numbers per line as a typist would lay the book out, in the Chinese Windows code page.
    f.write(QByteArray::fromHex("b4abc6b1b1be") + "\r\n2026\r\n");
    const QStringList numbers = BookGenerator::book(BookKind::nineDigit(), random).split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < numbers.size(); ++i)
        f.write(numbers[i].toLatin1() + (i % 10 == 9 ? " \r\n" : " "));
    return path;
}

void BM_GenerateNineDigitBook(benchmark::State& state) {
    MtRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(BookGenerator::book(BookKind::nineDigit(), random));
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_GenerateNineDigitBook)->Unit(benchmark::kMillisecond);

void BM_ParseTextFile2000(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeBookFile(dir);
    for (auto _ : state) {
        const TextImportFile file = TextImportFile::read(path);
        if (file.count != 2000)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(file.numbers.size());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ParseTextFile2000)->Unit(benchmark::kMicrosecond);

// The whole import as the user sees it: file dialog, parse, title check, overwrite, list update.
void BM_ImportTextFileIntoStore(benchmark::State& state) {
    TestServices ts;
    QTemporaryDir dir;
    const QString path = writeBookFile(dir);
    DataPanelController panel(ts.services, BookKind::nineDigit());
    for (auto _ : state) {
        ts.dialogs.clear();
        ts.dialogs.answerFile(path);
        ts.dialogs.answerMessage(MsgResult::Yes); // overwrite the copy of the last round
        if (!panel.importFile())
            state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ImportTextFileIntoStore)->Unit(benchmark::kMillisecond);

void BM_ReadNineDigitFace(benchmark::State& state) {
    MtRandom random(7);
    const QString stored = BookGenerator::book(BookKind::nineDigit(), random);
    int face = 0;
    for (auto _ : state) {
        const BookReading reading = BookReader::read(BookKind::nineDigit(), stored, face % 4 + 1);
        benchmark::DoNotOptimize(reading.table[1][1]);
        ++face;
    }
}
BENCHMARK(BM_ReadNineDigitFace)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
