// The monkey on a fixed set of seeds: whole runs from the start screen, with
// every check after every step. A failing seed is replayed alone with
// ZOLMERA_MONKEY_REPLAY=<seed>, which prints each input as it is sent, or
// with ./build/monkey --replay <seed>. CTest runs the seeds in shards side by
// side (ZOLMERA_MONKEY_SHARD=k/n takes every n-th seed from the k-th); each
// shard leaves its count of matches by game type in a file, and one more run
// (ZOLMERA_MONKEY_SHARDS=n) checks over all of them that every game type
// reached its end step: a shard alone plays too few matches of each type.
#include "testkit/monkey.h"
#include "testkit/world.h"

using namespace zolmera;
using namespace zolmera::testing;

namespace {
#ifdef ZOLMERA_SANITIZE
constexpr quint64 kSeeds = 12;   // the sanitizer build is many times slower
#else
constexpr quint64 kSeeds = 80;
#endif
constexpr int kMatches = 2;

struct Shard {
    quint64 index = 1, count = 1;
};

// The file where shard k leaves its counts, in the folder CTest runs it in.
QString fileDelTurno(quint64 k) { return QStringLiteral("monkey-fine-%1.txt").arg(k); }

Shard shard()
{
    const QStringList parts = qEnvironmentVariable("ZOLMERA_MONKEY_SHARD").split(u'/');
    Shard s;
    if (parts.size() == 2 && parts[0].toULongLong() >= 1 && parts[0].toULongLong() <= parts[1].toULongLong()) {
        s.index = parts[0].toULongLong();
        s.count = parts[1].toULongLong();
    }
    return s;
}
}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    // What the seeds of this process saw, for the checks over all of them.
    std::array<int, 4> matchesOfType_{}, finishedOfType_{};
    bool replay_ = false;

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        replay_ = !qEnvironmentVariableIsEmpty("ZOLMERA_MONKEY_REPLAY");
    }

    void playsWithoutBreakingTheGame_data()
    {
        QTest::addColumn<quint64>("seed");
        if (replay_) {
            const QByteArray replay = qgetenv("ZOLMERA_MONKEY_REPLAY");
            QTest::newRow(replay.constData()) << replay.toULongLong();
            return;
        }
        const Shard s = shard();
        for (quint64 seed = s.index; seed <= kSeeds; seed += s.count)
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    }
    void playsWithoutBreakingTheGame()
    {
        QFETCH(quint64, seed);
        std::function<void(const QString&)> log;
        if (replay_)
            log = [](const QString& l) { fprintf(stderr, "%s\n", qPrintable(l)); };
        Monkey monkey(seed, log);
        const MonkeyReport r = monkey.run(kMatches);
        for (std::size_t t = 0; t < 4; ++t) {
            matchesOfType_[t] += r.matchesOfType[t];
            finishedOfType_[t] += r.finishedOfType[t];
        }
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure));
        QCOMPARE(r.matches, kMatches);
    }

    // Matches must go on to their end step in every game type, not only be
    // abandoned: a fault that keeps them from ending (a challenge that never
    // hands the board back, a step button that never comes) shows here.
    void matchesReachTheEndInEveryGameType()
    {
        if (replay_)
            QSKIP("one seed alone");
        const Shard s = shard();
        const int shards = qEnvironmentVariableIntValue("ZOLMERA_MONKEY_SHARDS");
        if (shards > 0) {
            // The shards' counts added up; no seed is played here.
            for (int k = 1; k <= shards; ++k) {
                QFile f(fileDelTurno(quint64(k)));
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName() + QStringLiteral(": no counts")));
                const QList<QByteArray> n = f.readAll().trimmed().split(' ');
                QCOMPARE(n.size(), 6);
                for (std::size_t t = 1; t < 4; ++t) {
                    matchesOfType_[t] += n[qsizetype(2 * (t - 1))].toInt();
                    finishedOfType_[t] += n[qsizetype(2 * (t - 1) + 1)].toInt();
                }
            }
        } else if (s.count > 1) {
            QFile f(fileDelTurno(s.index));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                        .arg(matchesOfType_[1]).arg(finishedOfType_[1]).arg(matchesOfType_[2])
                        .arg(finishedOfType_[2]).arg(matchesOfType_[3]).arg(finishedOfType_[3]).toUtf8());
        }
        qInfo("reached the end step: %d of %d single matches, %d of %d tournament, %d of %d season", finishedOfType_[1],
              matchesOfType_[1], finishedOfType_[2], matchesOfType_[2], finishedOfType_[3], matchesOfType_[3]);
        int finished = 0;
        for (std::size_t t = 1; t < 4; ++t)
            finished += finishedOfType_[t];
        QVERIFY(finished > 0);
#ifndef ZOLMERA_SANITIZE
        // The sanitizer build's few seeds need not meet every type, nor one
        // shard's share of the seeds.
        if (s.count > 1 && shards == 0)
            return;
        static const char* tipi[4] = {"", "single match", "tournament", "season"};
        for (std::size_t t = 1; t < 4; ++t)
            QVERIFY2(finishedOfType_[t] > 0, qPrintable(QStringLiteral("no %1 reached the end step (%2 played)")
                                                            .arg(QLatin1String(tipi[t]))
                                                            .arg(matchesOfType_[t])));
#endif
    }
};

ZOLMERA_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
