// The generator, appending a history row, reading a large history through our store beside the
// bare SQLCipher API over the same query, and deriving the database key each way we can.
#include "core/CipherKey.h"
#include "core/Database.h"
#include "core/HistoryRecords.h"
#include "core/NumberGenerator.h"
#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

#include "TempDatabase.h"
#include "TestDoubles.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sqlite3.h>

namespace {

// A context filled as after one finished ledger run; every history row written from it carries the
// same class, name, counts and score.
TrainingContext ledgerRun() {
    TrainingContext ctx;
    ctx.startUp(QStringLiteral("/tmp"));
    ctx.UserClass = QStringLiteral("会计1班");
    ctx.UserName = QStringLiteral("张三");
    ctx.ModuleName = QStringLiteral("台帐录入");
    ctx.RangeText = QStringLiteral("随机");
    ctx.DurationText = QStringLiteral("5:0");
    ctx.Count60 = 120;
    ctx.Count100 = 160;
    ctx.RightCount = 130;
    ctx.WrongCount = 4;
    ctx.Score = 65.5f;
    return ctx;
}

// One generator state runs through all iterations, so each call makes a fresh draw instead of
// repeating the first one.
void BM_GenerateNumber(benchmark::State& state) {
    TrainingContext ctx;
    ctx.startUp(QStringLiteral("/tmp"));
    ctx.KeyRange[0] = QStringLiteral("随机");
    ctx.IntDigits = 0;
    ctx.DecDigits = 9;
    MtRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateNumber(ctx, random));
}
BENCHMARK(BM_GenerateNumber);

// Each iteration appends one more row to the same temporary database, with no enclosing
// transaction here, so the table grows for as long as the benchmark runs.
void BM_AppendHistoryRow(benchmark::State& state) {
    TempDatabase temp;
    FakeClock clock;
    const TrainingContext ctx = ledgerRun();
    for (auto _ : state)
        WriteHistoryRecord(ctx, temp.db, clock);
}
BENCHMARK(BM_AppendHistoryRow)->Unit(benchmark::kMillisecond);

// Rows in the shared history; both read benchmarks multiply their iterations by it to report items
// processed.
constexpr int kRows = 100000;

// Built on the first call only and never deleted, so the file outlives each benchmark and both
// read benchmarks scan the same rows; the single transaction around all the writes keeps the fill
// to one commit.
TempDatabase& bigHistory() {
    static TempDatabase* temp = [] {
        auto* t = new TempDatabase;
        FakeClock clock;
        const TrainingContext ctx = ledgerRun();
        t->db.transaction([&] {
            for (int i = 0; i < kRows; ++i)
                WriteHistoryRecord(ctx, t->db, clock);
            return true;
        });
        return t;
    }();
    return *temp;
}

// The same SQL text goes to the store and to the bare API, so the two read benchmarks do the same
// work, newest row first.
const char* const kQuery = "SELECT * FROM 历史记录 ORDER BY rowid DESC";

void BM_ReadHistoryThroughStore(benchmark::State& state) {
    Database& db = bigHistory().db;
    for (auto _ : state) {
        qsizetype chars = 0;
        // Twelve columns are turned into strings and their lengths summed; passing the sum to
        // DoNotOptimize keeps the conversions from being optimised away.
        db.each(QString::fromUtf8(kQuery), {}, [&](const RowView& row) {
            for (int c = 0; c < 12; ++c)
                chars += row.value(c).toString().size();
            return true;
        });
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadHistoryThroughStore)->Unit(benchmark::kMillisecond);

void BM_ReadHistoryBareApi(benchmark::State& state) {
    TempDatabase& temp = bigHistory();
    sqlite3* db = nullptr;
    sqlite3_open_v2(temp.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // SQLCipher needs the key before the first statement, or the encrypted pages cannot be read.
    sqlite3_key(db, "pravelumondski", 14);
    for (auto _ : state) {
        qsizetype chars = 0;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 12; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                // The length is read after the text, so it counts the UTF-8 bytes; a NULL column
                // gives a null pointer and zero bytes, which makes an empty string.
                chars += QString::fromUtf8(text, sqlite3_column_bytes(st, c)).size();
            }
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(chars);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadHistoryBareApi)->Unit(benchmark::kMillisecond);

// The main database's key: 64,000 rounds, 32 bytes. Ours with the SHA instructions (where the
// processor has them), ours with the library's block function, and the library's own derivation.
// CPU time is what start-up pays on a busy machine; real time shows the threads' overlap.
const QByteArray kSalt = QByteArray::fromHex("00ff10ef20df30cf40bf50af609f708f");
const QByteArray kPassphrase("pravelumondski");

void BM_DeriveDatabaseKey(benchmark::State& state) {
    // The argument picks the engine: the two Args below register one run for Automatic and one for
    // Portable.
    const auto engine = static_cast<CipherKey::Engine>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CipherKey::pbkdf2Sha1(kPassphrase, kSalt, CipherKey::kRounds, CipherKey::kKeyLength, engine));
}
BENCHMARK(BM_DeriveDatabaseKey)
    ->Arg(int(CipherKey::Engine::Automatic))
    ->Arg(int(CipherKey::Engine::Portable))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The reference figure: OpenSSL's own derivation, with the same passphrase, salt, rounds and key
// length, writing into a buffer on the stack.
void BM_DeriveDatabaseKeyByTheLibrary(benchmark::State& state) {
    unsigned char key[CipherKey::kKeyLength];
    for (auto _ : state)
        benchmark::DoNotOptimize(PKCS5_PBKDF2_HMAC_SHA1(kPassphrase.constData(), kPassphrase.size(),
                                                        reinterpret_cast<const unsigned char*>(kSalt.constData()),
                                                        kSalt.size(), CipherKey::kRounds, sizeof key, key));
}
BENCHMARK(BM_DeriveDatabaseKeyByTheLibrary)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

// Supplies main(); no Qt application object is made here, as none of these benchmarks opens a
// window.
BENCHMARK_MAIN();
