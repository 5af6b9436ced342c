// Every picture and sound the code names must be in every edition's folders: the
// screens load them with no fallback. The names come from the sources themselves,
// so a new asset in the code without its manifest line fails here, not in play.

#include "board/discorso.h"
#include "platform/helpfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

// The edition suffixes: each data folder exists once per edition, named as the folder plus the
// digit. For example, images3.
const QStringList kEditionDigits = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
// These folders must exist as directories in every edition. Saved and scores are checked only for
// presence and are never searched for assets.
const QStringList kDataFolders = {QStringLiteral("images"), QStringLiteral("sounds"), QStringLiteral("intro"),
                                  QStringLiteral("saved"), QStringLiteral("scores")};
// These folders are searched for a scanned asset name. A name counts as present if any one of them
// holds it.
const QStringList kAssetFolders = {QStringLiteral("images"), QStringLiteral("sounds"), QStringLiteral("intro")};

// The text holds escapes as written, with the backslash and the character after it both kept. The
// line is where the literal opens, counted from 1.
struct Literal {
    QString text;
    int line;
};

// Collected across all scanned files. Because names is a QMap, its keys come back sorted, and the
// scanner test's expected lists are written in that order.
struct Scan {
    QMap<QString, QString> names;  // asset name -> where it is first named
    QStringList unresolved;        // nomeVariante calls whose count is not a number
};

// Letters, digits and underscore. Used to tell a raw-string R prefix from an R that ends a longer
// identifier.
bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The source with its comments blanked out (lines kept) and its string literals.
// Enough C++ lexing for our own code: comments, escapes, raw strings, character
// literals and digit separators.
std::pair<QString, QList<Literal>> lex(const QString& source)
{
    // The code starts as a copy, so blanking comments keeps every newline in place. Callers later
    // count newlines in it to map a match back to its line.
    QString code = source;
    QList<Literal> literals;
    // This holds the line of position i. Every branch that jumps over text must add the newlines
    // it skips, or later literals get the wrong line.
    int line = 1;
    qsizetype i = 0;
    // Replaces everything but newlines with spaces, so lengths and line breaks stay exactly as in
    // the source.
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            if (code[k] != u'\n')
                code[k] = u' ';
    };
    // Adds the newlines inside [from, to) to line. Used for block comments and raw strings, which
    // can span several lines.
    const auto countLines = [&](qsizetype from, qsizetype to) {
        line += int(QStringView(source).sliced(from, to - from).count(u'\n'));
    };
    // The tests read source, not code: blanking only changes the copy, so every branch sees the
    // original characters.
    while (i < source.size()) {
        const QChar c = source[i];
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        // A line comment runs up to its newline, which is left for the final branch to count. At
        // the end of the file it runs to the end.
        if (c == u'/' && next == u'/') {
            qsizetype end = source.indexOf(u'\n', i);
            end = end < 0 ? source.size() : end;
            blank(i, end);
            i = end;
        } else if (c == u'/' && next == u'*') {
            qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? source.size() : end + 2;
            blank(i, end);
            countLines(i, end);
            i = end;
        } else if (c == u'"' && i > 0 && source[i - 1] == u'R'
                   && (i < 2 || !isIdentifierChar(source[i - 2]) || source[i - 2] == u'u' || source[i - 2] == u'U'
                       || source[i - 2] == u'L' || source[i - 2] == u'8')) {
            // Reached for R" when the R stands alone or follows a u, U, L or 8 prefix. An R ending
            // another identifier falls to the plain-string branch. The delimiter is the text
            // between the quote and the first parenthesis, so R"x(a)x" closes at )x".
            const qsizetype open = source.indexOf(u'(', i);
            const QString close = u')' + source.sliced(i + 1, open - i - 1) + u'"';
            const qsizetype end = source.indexOf(close, open);
            // The raw text is kept without escape handling. The line is the opening line, because
            // countLines runs only afterwards.
            literals.append({source.sliced(open + 1, end - open - 1), line});
            countLines(i, end);
            // Resumes after the whole closing delimiter. For example, after the three characters
            // )x" or the two characters )" for an empty delimiter.
            i = end + close.size();
        } else if (c == u'"') {
            // A plain literal stops at its closing quote or at a newline, whichever comes first.
            QString text;
            qsizetype k = i + 1;
            while (k < source.size() && source[k] != u'"' && source[k] != u'\n') {
                // An escape copies the backslash together with the next character, so an escaped
                // quote never ends the literal.
                if (source[k] == u'\\' && k + 1 < source.size())
                    text += source[k++];
                text += source[k++];
            }
            literals.append({text, line});
            i = k + 1;
        } else if (c == u'\'') {
            // A character literal, unless it separates digits (1'000).
            const qsizetype close = source.indexOf(u'\'', i + (next == u'\\' ? 3 : 2));
            const qsizetype eol = source.indexOf(u'\n', i);
            // A quote right after a digit, as in 1'000, is a digit separator and is stepped over
            // by one character.
            const bool separator = i > 0 && source[i - 1].isDigit();
            // A closing quote beyond the line's end means this was no character literal. For '\''
            // the search starts at i+3, skipping the escaped quote. For '"' it starts at i+2, so
            // the double quote inside is never taken as a string.
            i = (separator || close < 0 || (eol >= 0 && close > eol)) ? i + 1 : close + 1;
        } else {
            // Only this branch and countLines advance line. Newlines left by the line-comment
            // branch are counted here.
            if (c == u'\n')
                ++line;
            ++i;
        }
    }
    // Both results are needed: literals carry their lines from the source, while code is what the
    // call search runs over, with comments gone.
    return {code, literals};
}

// The arguments of the call whose opening parenthesis is at `open`, split at its
// top-level commas.
QStringList callArguments(const QString& code, qsizetype open)
{
    QStringList args;
    QString current;
    // Counts nested parentheses, so a comma inside an inner call such as QStringLiteral("risata")
    // does not split the arguments.
    int depth = 0;
    // Inside a quoted string, commas and parentheses are plain text. Escapes are copied in pairs,
    // so \" does not end the quote.
    bool quoted = false;
    for (qsizetype k = open + 1; k < code.size(); ++k) {
        const QChar c = code[k];
        if (quoted) {
            current += c;
            if (c == u'\\' && k + 1 < code.size())
                current += code[++k];
            else if (c == u'"')
                quoted = false;
            continue;
        }
        if (c == u'"')
            quoted = true;
        // A top-level comma ends one argument, and the top-level closing parenthesis ends the last
        // one and the call. For example, nomeVariante( QStringLiteral("risata") , 2 ) gives
        // QStringLiteral("risata") and 2 after trimming.
        if ((c == u',' || c == u')') && depth == 0) {
            args << current.trimmed();
            current.clear();
            if (c == u')')
                return args;
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        current += c;
    }
    // Reached only when the text ends before the call closes. The unfinished last argument is not
    // added.
    return args;
}

// Asset names in one source file: file-name literals, and numbered variants asked
// for as nomeVariante("stem", N), meaning stem1.wav to stemN.wav.
void scanSource(const QString& source, const QString& file, Scan& scan)
{
    // Only a bare file name with one of four extensions, in any case, matches. Patterns like
    // Immagini (*.bmp), %1.wav or a wav fail: the first has a space, the second starts with %, and
    // the third has no dot.
    static const QRegularExpression assetName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*\\.(jpg|gif|bmp|wav)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const auto [code, literals] = lex(source);
    for (const Literal& literal : literals) {
        // Takes the part after the last slash or backslash. A literal kept by lex as
        // \\images\\startmenu.jpg yields startmenu.jpg, and one without separators is used whole.
        const QString name = literal.text.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
        // The first naming wins, so the place reported is the earliest file and line the scan
        // visited.
        if (assetName.match(name).hasMatch() && !scan.names.contains(name))
            scan.names.insert(name, QStringLiteral("%1:%2").arg(file).arg(literal.line));
    }

    // This runs over code, where comments are blanked, so a call written in a comment is ignored.
    // The match ends on the opening parenthesis, which callArguments needs.
    static const QRegularExpression variantCall(QStringLiteral("\\bnomeVariante\\s*\\("));
    // Finds the first quoted string inside the first argument, so "applauso" and
    // QStringLiteral("risata") both give their stem.
    static const QRegularExpression stemLiteral(QStringLiteral("\"([^\"\\\\]+)\""));
    // The count must be digits only. A constant such as kCori cannot be expanded here and is
    // reported instead.
    static const QRegularExpression count(QStringLiteral("^[0-9]+$"));
    for (auto it = variantCall.globalMatch(code); it.hasNext();) {
        const auto call = it.next();
        // capturedEnd() - 1 is the parenthesis that ended the match.
        const QStringList args = callArguments(code, call.capturedEnd() - 1);
        // A definition such as nomeVariante(const QString& radice, int quante) has no quoted first
        // argument and is skipped.
        const auto stem = args.isEmpty() ? QRegularExpressionMatch() : stemLiteral.match(args.first());
        if (!stem.hasMatch())
            continue;  // the helper's own plumbing, not a use
        // The line comes from counting newlines before the match in code. Blanking kept every
        // newline, so this agrees with the source.
        const QString where = QStringLiteral("%1:%2").arg(file).arg(code.left(call.capturedStart()).count(u'\n') + 1);
        // The call is reported rather than dropped, so everyNamedAssetExists fails until the count
        // is written as a number.
        if (args.size() != 2 || !count.match(args[1]).hasMatch()) {
            scan.unresolved << QStringLiteral("%1: nomeVariante(\"%2\", ...) needs a plain number as its count")
                                   .arg(where, stem.captured(1));
            continue;
        }
        // For example, nomeVariante("applauso", 3) adds applauso1.wav, applauso2.wav and
        // applauso3.wav, and a count of 0 adds nothing. Variants always get .wav.
        for (int n = 1; n <= args[1].toInt(); ++n) {
            const QString name = stem.captured(1) + QString::number(n) + QStringLiteral(".wav");
            if (!scan.names.contains(name))
                scan.names.insert(name, where);
        }
    }
}

// Walks every .cpp and .h file below root, subfolders included. A file that cannot be opened is
// skipped. Places are recorded relative to root, and the visiting order decides which place is
// kept for a name used twice.
Scan scanSourceTree(const QString& root)
{
    Scan scan;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            scanSource(QString::fromUtf8(file.readAll()), QDir(root).relativeFilePath(path), scan);
    }
    return scan;
}

// Every folder and file check below resolves its path against this string from
// ZOLMERA_PROGRAM_DIR.
QString programDir()
{
    return QStringLiteral(ZOLMERA_PROGRAM_DIR);
}

}  // namespace

// initTestCase fills m_scan once before the test slots run, and everyNamedAssetExists reads it for
// every edition row.
class TstAssets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scanner_data();
    void scanner();
    void everyEditionHasItsFolders_data();
    void everyEditionHasItsFolders();
    void everyNamedAssetExists_data();
    void everyNamedAssetExists();
    void everyWordOfTheSpeechExists_data();
    void everyWordOfTheSpeechExists();
    void picturesToTellApart_data();
    void picturesToTellApart();
    void reelSymbolsSitInTheMiddle();
    void songStripCells();
    void picturesKeepTheirDrawingWhole_data();
    void picturesKeepTheirDrawingWhole();
    void helpFileIsThere();

private:
    Scan m_scan;
};

void TstAssets::initTestCase()
{
    // ZOLMERA_SOURCE_DIR is joined to "/src" by literal concatenation, so it must expand to a
    // string literal.
    m_scan = scanSourceTree(QStringLiteral(ZOLMERA_SOURCE_DIR "/src"));
    // The start screen alone names pictures: finding none means the scan looked nowhere.
    QVERIFY2(!m_scan.names.isEmpty(), "no asset name found under " ZOLMERA_SOURCE_DIR "/src");
}

void TstAssets::scanner_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("unresolved");

    // These rows check the scanner before its result on the real tree is trusted. Expected names
    // are listed in sorted key order, capitals first.
    QTest::newRow("names and paths") << QStringLiteral(
        "load(dir + \"\\\\images\\\\startmenu.jpg\");\nplay(u\"sounds/Applauso.WAV\"_s);\nQStringLiteral(\"posizioni1.bmp\");")
                                     << QStringList{"Applauso.WAV", "posizioni1.bmp", "startmenu.jpg"} << 0;
    // Only the literal after the block comment survives. The block spans a newline, so countLines
    // is exercised.
    QTest::newRow("comments are not code")
        << QStringLiteral("// was \"vecchio.bmp\"\n/* \"altro.gif\"\n \"terzo.wav\" */ show(\"nuovo.gif\");")
        << QStringList{"nuovo.gif"} << 0;
    // Each literal here fails the asset-name pattern, so nothing is collected.
    QTest::newRow("patterns and other files are not assets")
        << QStringLiteral("filter(\"Immagini (*.bmp)|*.bmp\"); arg(\"%1.wav\"); open(\"zolmer.dat\"); t(\"a wav\");")
        << QStringList{} << 0;
    QTest::newRow("numbered variants") << QStringLiteral("play(nomeVariante(\"applauso\", 3));")
                                       << QStringList{"applauso1.wav", "applauso2.wav", "applauso3.wav"} << 0;
    QTest::newRow("variants through QStringLiteral")
        << QStringLiteral("play(nomeVariante( QStringLiteral(\"risata\") , 2 ));")
        << QStringList{"risata1.wav", "risata2.wav"} << 0;
    // The helper's own definition has no quoted first argument and adds neither a name nor a
    // report.
    QTest::newRow("the helper itself is not a use")
        << QStringLiteral("QString nomeVariante(const QString& radice, int quante) { return radice + n; }")
        << QStringList{} << 0;
    // A named constant as count gives one report and no names.
    QTest::newRow("a count that is not a number is reported")
        << QStringLiteral("play(nomeVariante(\"coro\", kCori));") << QStringList{} << 1;
    // The lexer must step over '"', the separator in 1'000 and '\''. The raw string with an empty
    // delimiter gives sfondo.jpg.
    QTest::newRow("quotes in characters, raw strings, digit separators")
        << QStringLiteral("char q = '\"'; int n = 1'000; auto s = R\"(sfondo.jpg)\"; f(\"a.wav\"); g('\\'');")
        << QStringList{"a.wav", "sfondo.jpg"} << 0;
    // The first literal is kept whole with its escapes. Its part after the last backslash is "
    // suona, which fails the pattern, so the name comes only from the second call.
    QTest::newRow("escaped quotes inside a literal")
        << QStringLiteral("say(\"il \\\"gong.wav\\\" suona\"); play(\"gong.wav\");") << QStringList{"gong.wav"} << 0;
}

void TstAssets::scanner()
{
    QFETCH(QString, source);
    QFETCH(QStringList, names);
    QFETCH(int, unresolved);

    Scan scan;
    // Each row gets a fresh Scan, so rows never share names.
    scanSource(source, QStringLiteral("fixture.cpp"), scan);
    // keys() comes back sorted and is compared with the expected list in order.
    QCOMPARE(scan.names.keys(), names);
    QCOMPARE(scan.unresolved.size(), unresolved);
}

void TstAssets::everyEditionHasItsFolders_data()
{
    QTest::addColumn<QString>("digit");
    // Rows are named "edition 1" to "edition 4". Three other tests reuse this function for the
    // same rows.
    for (const QString& digit : kEditionDigits)
        QTest::newRow(qPrintable(QStringLiteral("edition ") + digit)) << digit;
}

void TstAssets::everyEditionHasItsFolders()
{
    QFETCH(QString, digit);
    QStringList missing;
    for (const QString& folder : kDataFolders) {
        // Uses isDir, so a plain file carrying the folder's name still counts as missing.
        if (!QFileInfo(QDir(programDir()).filePath(folder + digit)).isDir())
            missing << folder + digit;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing in %1: %2").arg(programDir(), missing.join(u", "))));
}

void TstAssets::everyWordOfTheSpeechExists_data()
{
    everyEditionHasItsFolders_data();
}

// The speech builds its file names from the jackpot, so the scan of literals
// cannot see them: every jackpot a competition reaches (1.000 and 250 more
// each match, up to 99.750) and every fixed part of the speech.
void TstAssets::everyWordOfTheSpeechExists()
{
    QFETCH(QString, digit);
    // Fixed words of the speech, each looked up as name.wav in this edition's sounds folder.
    QStringList nomi{QStringLiteral("buongiorno"), QStringLiteral("natale"), QStringLiteral("valletta"),
                     QStringLiteral("montepremi1"), QStringLiteral("montepremi2"), QStringLiteral("montepremi3"),
                     QStringLiteral("vostrino"), QStringLiteral("presgiocatori"), QStringLiteral("and"),
                     QStringLiteral("prescampione"), QStringLiteral("presscampione"), QStringLiteral("pressfidante")};
    // j starts at 0 and takes 400 values. Empty words and repeats are dropped, so each word is
    // looked up once.
    for (qint32 j = 0; j < 100000; j += 250)
        for (const QString& p : zolmera::Discorso::paroleMontepremi(j))
            if (!p.isEmpty() && !nomi.contains(p))
                nomi << p;
    QStringList missing;
    // Only the sounds folder is searched here, while scanned names may sit in any asset folder.
    for (const QString& n : nomi)
        if (!QFileInfo(QDir(programDir()).filePath(QStringLiteral("sounds") + digit + u'/' + n + QStringLiteral(".wav"))).isFile())
            missing << n;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void TstAssets::everyNamedAssetExists_data()
{
    everyEditionHasItsFolders_data();
}

void TstAssets::everyNamedAssetExists()
{
    QFETCH(QString, digit);
    // An unresolved call fails every edition row, listing its place and stem.
    QVERIFY2(m_scan.unresolved.isEmpty(), qPrintable(m_scan.unresolved.join(u'\n')));

    QStringList missing;
    for (auto it = m_scan.names.cbegin(); it != m_scan.names.cend(); ++it) {
        // The name is found if images, sounds or intro of this edition holds it as a file.
        const bool found = std::any_of(kAssetFolders.begin(), kAssetFolders.end(), [&](const QString& folder) {
            return QFileInfo(QDir(programDir()).filePath(folder + digit + u'/' + it.key())).isFile();
        });
        if (!found)
            missing << QStringLiteral("  %1 (named in src/%2)").arg(it.key(), it.value());
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("edition %1: %2 asset(s) missing from images%1, sounds%1 and intro%1 of %3 "
                                       "(add them to content/assets/manifest.txt):\n%4")
                            .arg(digit)
                            .arg(missing.size())
                            .arg(programDir(), missing.join(u'\n'))));
}

void TstAssets::picturesToTellApart_data()
{
    QTest::addColumn<QStringList>("names");  // in the images folder

    // A memory game whose two faces looked alike could not be played, nor a slot
    // machine whose symbols did; a misspelt parameter would draw a painter's default.
    QTest::newRow("memory cards") << QStringList{
        QStringLiteral("memo_coperta.gif"), QStringLiteral("memo1.gif"), QStringLiteral("memo2.gif"),
        QStringLiteral("memo3.gif"),        QStringLiteral("memo4.gif"), QStringLiteral("memo5.gif"),
        QStringLiteral("memo6.gif"),        QStringLiteral("memo7.gif"), QStringLiteral("memo8.gif")};
    QTest::newRow("reel symbols") << QStringList{QStringLiteral("slot_formaggio.gif"), QStringLiteral("slot_torta.gif"),
                                                 QStringLiteral("slot_anguria.gif")};
}

void TstAssets::picturesToTellApart()
{
    QFETCH(QStringList, names);
    // Each row covers all four editions at once. A picture unreadable in any edition stops the row
    // there.
    for (const QString& digit : kEditionDigits) {
        QList<QImage> pictures;
        for (const QString& name : names) {
            const QString path = QDir(programDir()).filePath(QStringLiteral("images") + digit + u'/' + name);
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path + QStringLiteral(" cannot be read")));
            // Bringing every picture to ARGB32 makes == compare pixel content rather than stored
            // format.
            pictures << picture.convertToFormat(QImage::Format_ARGB32);
        }
        // Every pair is compared once: nine memory cards give 36 pairs, three reel symbols give 3.
        for (qsizetype i = 0; i < pictures.size(); ++i)
            for (qsizetype j = i + 1; j < pictures.size(); ++j)
                QVERIFY2(pictures[i] != pictures[j],
                         qPrintable(QStringLiteral("images%1: %2 and %3 are the same picture")
                                        .arg(digit, names[i], names[j])));
    }
}

// A reel shows its symbol at the reel's own size, over the reel's colour: as
// much colour above the symbol as below it, and on either side.
void TstAssets::reelSymbolsSitInTheMiddle()
{
    for (const QString& digit : kEditionDigits)
        for (const char* name : {"slot_formaggio.gif", "slot_torta.gif", "slot_anguria.gif"}) {
            const QString path = QDir(programDir()).filePath(QStringLiteral("images") + digit + u'/' + QLatin1String(name));
            // A failed load gives a null image, and converting it stays null, so the check below
            // still catches an unreadable file.
            const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!picture.isNull(), qPrintable(path + QStringLiteral(" cannot be read")));
            // Grows to the bounding box of every pixel with any opacity at all.
            QRect drawn;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 0)
                        drawn |= QRect(x, y, 1, 1);
            // Margins count the fully transparent rows and columns on each side. For example, a
            // 40-pixel-high picture drawn from row 5 to row 33 has 5 above and 6 below, which is
            // within the 2-pixel tolerance.
            const int above = drawn.top(), below = picture.height() - 1 - drawn.bottom();
            const int left = drawn.left(), right = picture.width() - 1 - drawn.right();
            QVERIFY2(std::abs(above - below) <= 2 && std::abs(left - right) <= 2,
                     qPrintable(QStringLiteral("%1: %2 pixels above, %3 below, %4 left, %5 right")
                                    .arg(path)
                                    .arg(above)
                                    .arg(below)
                                    .arg(left)
                                    .arg(right)));
        }
}

// The song strip is cut into 5 x 10 cells of whole pixels: each must hold a
// drawing of its own, in black on white only, or a title would show an empty
// cell or another title's drawing.
void TstAssets::songStripCells()
{
    for (const QString& digit : kEditionDigits) {
        const QString path = QDir(programDir()).filePath(QStringLiteral("images") + digit + QStringLiteral("/ritratti.bmp"));
        // RGB32 drops alpha, so pixels compare exactly with qRgb values, whose alpha is 255.
        const QImage strip = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!strip.isNull(), qPrintable(path + QStringLiteral(" cannot be read")));
        QCOMPARE(strip.size(), QSize(3481, 1127));
        // Integer division gives 3481 / 10 = 348 and 1127 / 5 = 225. The last pixel column and the
        // last two rows belong to no cell and are never checked.
        const int w = strip.width() / 10;
        const int h = strip.height() / 5;
        QCOMPARE(QSize(w, h), QSize(348, 225));
        QList<QImage> cells;
        QStringList tagliate;
        // Cells run row by row: cell k is in column k % 10 and row k / 10. For example, cell 23
        // starts at x 1044, y 450.
        for (int k = 0; k < 50; ++k) {
            const QImage cell = strip.copy((k % 10) * w, (k / 10) * h, w, h);
            QRect inchiostro;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const QRgb c = cell.pixel(x, y);
                    // Any other colour, a grey included, fails at once with the cell's number.
                    QVERIFY2(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255),
                             qPrintable(QStringLiteral("%1: cell %2 is not black on white").arg(path).arg(k)));
                    if (c == qRgb(0, 0, 0))
                        inchiostro |= QRect(x, y, 1, 1);
                }
            QVERIFY2(!inchiostro.isEmpty(), qPrintable(QStringLiteral("%1: cell %2 is blank").arg(path).arg(k)));
            // The window shows a cell alone, its edges the picture's: a
            // drawing that reaches them is cut there.
            if (!cell.rect().adjusted(2, 2, -2, -2).contains(inchiostro))
                tagliate << QStringLiteral("cell %1 inked from %2,%3 to %4,%5")
                                .arg(k)
                                .arg(inchiostro.left())
                                .arg(inchiostro.top())
                                .arg(inchiostro.right())
                                .arg(inchiostro.bottom());
            // Compared only with earlier cells, so each pair is checked once: 50 cells give 1225
            // comparisons.
            for (qsizetype j = 0; j < cells.size(); ++j)
                QVERIFY2(cells[j] != cell,
                         qPrintable(QStringLiteral("%1: cells %2 and %3 are the same").arg(path).arg(j).arg(k)));
            cells << cell;
        }
        QVERIFY2(tagliate.isEmpty(),
                 qPrintable(QStringLiteral("%1: drawings cut by their cell's edge (%2 x %3):\n%4")
                                .arg(path)
                                .arg(w)
                                .arg(h)
                                .arg(tagliate.join(u'\n'))));
    }
}

void TstAssets::picturesKeepTheirDrawingWhole_data()
{
    everyEditionHasItsFolders_data();
}

// A figure on a transparent ground is drawn whole inside its picture: where
// its drawing reaches an edge, the painter drew past it and the figure is cut
// there. Only the pictures meant to run off an edge are left out.
void TstAssets::picturesKeepTheirDrawingWhole()
{
    QFETCH(QString, digit);
    // The goal runs across the whole top of the pitch, post to post.
    const QStringList alBordo{QStringLiteral("images/porta.gif")};
    QStringList tagliate;
    int figure = 0;
    for (const QString& folder : kAssetFolders) {
        const QDir dir(QDir(programDir()).filePath(folder + digit));
        // Only GIF and PNG files in this edition's images, sounds and intro folders are checked.
        for (const QString& name : dir.entryList({QStringLiteral("*.gif"), QStringLiteral("*.png")}, QDir::Files)) {
            if (alBordo.contains(folder + u'/' + name))
                continue;
            const QImage img = QImage(dir.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            QRect disegno;
            bool trasparente = false;
            for (int y = 0; y < img.height(); ++y) {
                // ARGB32 stores each pixel as one QRgb, so a scanline can be read as an array of
                // them.
                const auto* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < img.width(); ++x) {
                    // A single fully transparent pixel marks the picture as a figure on a
                    // transparent ground.
                    if (qAlpha(riga[x]) == 0)
                        trasparente = true;
                    else
                        disegno |= QRect(x, y, 1, 1);
                }
            }
            // Opaque pictures, wholly transparent ones and unreadable ones are skipped and not
            // counted. A null image has no rows.
            if (!trasparente || disegno.isEmpty())
                continue;
            ++figure;
            QStringList lati;
            if (disegno.left() == 0)
                lati << QStringLiteral("left");
            if (disegno.top() == 0)
                lati << QStringLiteral("top");
            if (disegno.right() == img.width() - 1)
                lati << QStringLiteral("right");
            if (disegno.bottom() == img.height() - 1)
                lati << QStringLiteral("bottom");
            // Each cut picture is listed with every edge its drawing touches.
            if (!lati.isEmpty())
                tagliate << QStringLiteral("%1%2/%3 (%4)").arg(folder, digit, name, lati.join(u", "));
        }
    }
    // More than 20 figures are required per edition, so an empty or misnamed folder cannot pass by
    // having nothing to check.
    QVERIFY2(figure > 20, qPrintable(QStringLiteral("only %1 figures on a transparent ground").arg(figure)));
    QVERIFY2(tagliate.isEmpty(),
             qPrintable(QStringLiteral("drawn up to the edge of the picture:\n") + tagliate.join(u'\n')));
}

void TstAssets::helpFileIsThere()
{
    // One help file sits directly in the program folder, shared by all editions.
    const QString path = QDir(programDir()).filePath(QStringLiteral("zolmer.hlp"));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    // The decoder keeps its state, so hasError reports any invalid byte sequence in the whole
    // file.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    QVERIFY2(!utf8.hasError(), "zolmer.hlp is not UTF-8");

    // Read as the game reads it; a topic number written twice would hide a page.
    static const QRegularExpression header(QStringLiteral("^===\\s+(\\d+)"), QRegularExpression::MultilineOption);
    // Headers are counted apart from parseHelpFile, repeats included. The size comparison expects
    // one distinct topic per header line.
    QStringList numbers;
    for (auto it = header.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1);
    const QMap<int, zolmera::HelpTopic> topics = zolmera::parseHelpFile(text);
    QCOMPARE(topics.size(), numbers.size());
    // Topic 6 must be present, as the failure message says the start screen needs it.
    QVERIFY2(topics.contains(6), "the start screen's topic 6 is missing");
    for (auto it = topics.cbegin(); it != topics.cend(); ++it) {
        QVERIFY2(!it->title.isEmpty(), qPrintable(QStringLiteral("topic %1 has no title").arg(it.key())));
        // Each topic needs a non-empty title and at least one <p> in its HTML.
        QVERIFY2(it->html.contains(QStringLiteral("<p>")),
                 qPrintable(QStringLiteral("topic %1 has no paragraph").arg(it.key())));
    }
}

// Runs the tests with a non-GUI application object. The checks here need files and QImage, not
// windows.
QTEST_GUILESS_MAIN(TstAssets)
#include "tst_assets.moc"
