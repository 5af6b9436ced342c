// Long monkey runs, by hand (CI runs a fixed set of seeds in tst_monkey):
//   ./build/monkey --from 1 --count 5000 --matches 2 [--jobs N]
//   ./build/monkey --replay 1234          (one seed, each input printed)
//   ./build/monkey --prova 5 ...           (every full challenge is title 5)
// The seeds are spread over one process per core; the summary gives matches
// played by game type and how many reached the end step, competitions
// finished, menus completed, slot machines played, the verdicts of the full
// challenges, inputs sent, windows visited and every failing seed with its
// last inputs.
#include "platform/application.h"
#include "testkit/monkey.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QProcess>
#include <QMap>
#include <QThread>

#include <array>
#include <cstdio>

using namespace zolmera;
using namespace zolmera::testing;

namespace {

struct Totals {
    qint64 seeds = 0, matches = 0, finished = 0, inputs = 0, failures = 0, courses = 0, menus = 0;
    std::array<qint64, 4> matchesOfType{}, finishedOfType{};
    qint64 tournaments = 0, seasons = 0, slotMachines = 0;
    qint64 challengesWon = 0, challengesDrawn = 0, challengesVoid = 0;
    double virtualSeconds = 0;
    QMap<QString, qint64> windows;

    void add(const MonkeyReport& r)
    {
        ++seeds;
        matches += r.matches;
        finished += r.finished;
        inputs += r.inputs;
        courses += r.courses;
        menus += r.menus;
        for (std::size_t t = 0; t < 4; ++t) {
            matchesOfType[t] += r.matchesOfType[t];
            finishedOfType[t] += r.finishedOfType[t];
        }
        tournaments += r.tournamentsFinished;
        seasons += r.seasonsFinished;
        slotMachines += r.slotMachines;
        challengesWon += r.challengesWon;
        challengesDrawn += r.challengesDrawn;
        challengesVoid += r.challengesVoid;
        virtualSeconds += r.virtualSeconds;
        for (auto it = r.windows.begin(); it != r.windows.end(); ++it)
            windows[it.key()] += it.value();
        if (!r.failure.isEmpty())
            ++failures;
    }

    // One line of "name=value" fields, the windows last as name:count pairs;
    // the parent adds the lines of its processes up.
    QString line() const
    {
        QStringList f{QStringLiteral("TOTALS")};
        const auto field = [&](const char* name, qint64 v) { f << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(v); };
        field("seeds", seeds);
        field("matches", matches);
        field("finished", finished);
        field("inputs", inputs);
        field("failures", failures);
        field("courses", courses);
        field("menus", menus);
        for (std::size_t t = 1; t < 4; ++t) {
            field(qPrintable(QStringLiteral("matches%1").arg(t)), matchesOfType[t]);
            field(qPrintable(QStringLiteral("finished%1").arg(t)), finishedOfType[t]);
        }
        field("tournaments", tournaments);
        field("seasons", seasons);
        field("slots", slotMachines);
        field("won", challengesWon);
        field("drawn", challengesDrawn);
        field("void", challengesVoid);
        f << QStringLiteral("virtual=%1").arg(virtualSeconds, 0, 'f', 0);
        QStringList w;
        for (auto it = windows.begin(); it != windows.end(); ++it)
            w << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        f << QStringLiteral("windows=") + w.join(u',');
        return f.join(u' ');
    }

    void addLine(const QString& l)
    {
        QMap<QString, QString> v;
        for (const QString& kv : l.split(u' ', Qt::SkipEmptyParts).mid(1)) {
            const qsizetype eq = kv.indexOf(u'=');
            if (eq > 0)
                v[kv.left(eq)] = kv.mid(eq + 1);
        }
        const auto n = [&](const QString& k) { return v.value(k).toLongLong(); };
        seeds += n("seeds");
        matches += n("matches");
        finished += n("finished");
        inputs += n("inputs");
        failures += n("failures");
        courses += n("courses");
        menus += n("menus");
        for (std::size_t t = 1; t < 4; ++t) {
            matchesOfType[t] += n(QStringLiteral("matches%1").arg(t));
            finishedOfType[t] += n(QStringLiteral("finished%1").arg(t));
        }
        tournaments += n("tournaments");
        seasons += n("seasons");
        slotMachines += n("slots");
        challengesWon += n("won");
        challengesDrawn += n("drawn");
        challengesVoid += n("void");
        virtualSeconds += v.value("virtual").toDouble();
        for (const QString& w : v.value("windows").split(u',', Qt::SkipEmptyParts)) {
            const qsizetype colon = w.lastIndexOf(u':');
            windows[w.left(colon)] += w.mid(colon + 1).toLongLong();
        }
    }

    QString summary(int crashed, double seconds) const
    {
        const auto quota = [](qint64 part, qint64 whole) {
            return QStringLiteral("%1%").arg(whole > 0 ? 100.0 * double(part) / double(whole) : 0.0, 0, 'f', 1);
        };
        QStringList out;
        out << QStringLiteral("%1 seeds, %2 matches, %3 reached the end step (%4)")
                   .arg(seeds)
                   .arg(matches)
                   .arg(finished)
                   .arg(quota(finished, matches));
        static const char* tipi[4] = {"no type", "single", "tournament", "season"};
        for (std::size_t t = 0; t < 4; ++t)
            if (matchesOfType[t] > 0 || t > 0)
                out << QStringLiteral("  %1: %2 matches, %3 reached the end step (%4)")
                           .arg(QLatin1String(tipi[t]))
                           .arg(matchesOfType[t])
                           .arg(finishedOfType[t])
                           .arg(quota(finishedOfType[t], matchesOfType[t]));
        out << QStringLiteral("  competitions finished: %1 tournaments, %2 seasons").arg(tournaments).arg(seasons);
        out << QStringLiteral("  %1 courses won, %2 menus completed, %3 slot machines played").arg(courses).arg(menus).arg(slotMachines);
        out << QStringLiteral("  full challenges: %1 won, %2 drawn, %3 void").arg(challengesWon).arg(challengesDrawn).arg(challengesVoid);
        QStringList w;
        for (auto it = windows.begin(); it != windows.end(); ++it)
            w << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        out << QStringLiteral("  %1 windows visited: %2").arg(windows.size()).arg(w.join(QStringLiteral(", ")));
        out << QStringLiteral("  %1 inputs, %2 virtual hours, %3 failures, %4 crashed processes, %5 s")
                   .arg(inputs)
                   .arg(virtualSeconds / 3600, 0, 'f', 1)
                   .arg(failures)
                   .arg(crashed)
                   .arg(seconds, 0, 'f', 1);
        return out.join(u'\n');
    }
};

void print(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// One process's share: its seeds in turn; a summary line the parent adds up.
int runSeeds(quint64 from, quint64 count, int matches, bool replay)
{
    Totals t;
    for (quint64 seed = from; seed < from + count; ++seed) {
        Monkey monkey(seed, replay ? std::function<void(const QString&)>(print) : std::function<void(const QString&)>());
        monkey.soloProva(qEnvironmentVariableIntValue("ZOLMERA_MONKEY_PROVA"));
        const MonkeyReport r = monkey.run(matches);
        t.add(r);
        if (!r.failure.isEmpty())
            print(QStringLiteral("FAILURE ") + r.failure);
    }
    print(t.line());
    return t.failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // The offscreen platform's complaints about raising windows are noise here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"from", "First seed.", "seed", "1"});
    p.addOption({"count", "How many seeds.", "n", "100"});
    p.addOption({"matches", "Matches per seed.", "n", "2"});
    p.addOption({"jobs", "Processes (default: one per core).", "n", QString::number(QThread::idealThreadCount())});
    p.addOption({"replay", "Replays one seed, printing each input.", "seed"});
    p.addOption({"prova", "Every full challenge launched is this title (1-20).", "n"});
    p.process(app);
    // Through the environment, so the processes of the other cores have it too.
    if (p.isSet("prova"))
        qputenv("ZOLMERA_MONKEY_PROVA", p.value("prova").toUtf8());

    const int matches = p.value("matches").toInt();
    if (p.isSet("replay"))
        return runSeeds(p.value("replay").toULongLong(), 1, matches, true);

    const quint64 from = p.value("from").toULongLong(), count = p.value("count").toULongLong();
    const int jobs = std::max(1, std::min(p.value("jobs").toInt(), int(count)));
    if (jobs == 1)
        return runSeeds(from, count, matches, false);

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> children;
    for (int j = 0; j < jobs; ++j) {
        const quint64 share = count / quint64(jobs) + (quint64(j) < count % quint64(jobs) ? 1 : 0);
        const quint64 first = from + quint64(j) * (count / quint64(jobs)) + std::min<quint64>(quint64(j), count % quint64(jobs));
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--from", QString::number(first), "--count", QString::number(share), "--matches",
                      QString::number(matches), "--jobs", "1"});
        children.push_back(std::move(child));
    }
    Totals t;
    int crashed = 0;
    for (auto& child : children) {
        child->waitForFinished(-1);
        const QStringList lines = QString::fromUtf8(child->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        bool summed = false;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("TOTALS "))) {
                t.addLine(line);
                summed = true;
            } else {
                print(line);
            }
        }
        if (!summed || child->exitStatus() != QProcess::NormalExit) {
            ++crashed;
            print(QStringLiteral("a process of seeds %1 stopped without its summary (exit code %2)")
                      .arg(child->arguments().value(1))
                      .arg(child->exitCode()));
        }
    }
    print(t.summary(crashed, clock.elapsed() / 1000.0));
    return t.failures == 0 && crashed == 0 ? 0 : 1;
}
