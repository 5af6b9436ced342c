#pragma once
// What a lucky player knows of a challenge: the input that brings his
// contestant nearer to winning it now, read off the window as one who saw
// through it would (the safe cell of the minefield, the code of the safe,
// the place of a puzzle's piece, where a race's figure scores). The monkey
// plays it now and then for its favourite, so that challenges are won,
// courses collected and menus completed; its checks never use it.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace zolmera {
class FinestraProva;
class frmRuota;
class ProvaCorsa;
class frmProva1;
class frmProva2;
class frmProva4;
class frmProva5;
class frmProva6;
class frmProva9;
class frmProva11;
class frmProva15;
class frmProva18;
class frmProva20;
}  // namespace zolmera

namespace zolmera::testing {

// One input of a player's.
struct Mossa {
    enum Tipo {
        Clic,       // a left click on `su`
        Trascina,   // pressed on `su`, dragged and let go on `verso`
        Scrivi,     // `testo` typed into `su` over what it held, then `conferma` clicked if given
        Tasto,      // the key of `testo`'s one character, pressed and let go on `su`
    };
    Tipo tipo = Clic;
    QPointer<QWidget> su;
    QPointer<QWidget> verso;
    QString testo;
    QPointer<QWidget> conferma;
    // Where a click lands when not in the middle of `su`: a dial's arrow.
    std::optional<QPoint> punto;

    // For a replay's log: "drag Label3 onto Slot2".
    QString descrizione() const;
};

// The winning input for contestant `chi` (1 or 2) in this challenge window
// now; none when the window waits for nothing of his (the other's turn, the
// clock not started, the verdict given) or is one the player has no
// knowledge of. The window's start button is not a winning input: the
// player presses that anyway.
std::optional<Mossa> mossaVincente(FinestraProva& prova, int chi);

// The same on the board: his booking key while a question is open to
// booking, the right answer once he has booked, the course he lacks when
// the jolly lets him choose.
std::optional<Mossa> mossaVincente(frmRuota& tabellone, int chi);
// The answer the board judges right now: in the second phase the topic
// question's, else the booking question's.
QString rispostaGiusta(const frmRuota& tabellone);

// The key a player presses for this character: letters and digits by their
// own keys, anything else by none.
Qt::Key tastoDi(QChar c);

// Plays the input at once, as the events a player's hand makes.
void gioca(const Mossa& m);

// Where the figure of contestant `chi` would score now in a race, as a
// player reads it off the window; nothing when the window shows no goal
// (between two points). `caso` in [0, 1) picks among goals the player
// cannot tell apart.
std::optional<QPoint> metaDellaCorsa(ProvaCorsa& corsa, int chi, double caso);

// The knowledge of each window, one function a window, in the files of the
// windows' kinds.
std::optional<Mossa> mossaVincente(frmProva1& p, int chi);
std::optional<Mossa> mossaVincente(frmProva2& p, int chi);
std::optional<Mossa> mossaVincente(frmProva4& p, int chi);
std::optional<Mossa> mossaVincente(frmProva9& p, int chi);
std::optional<Mossa> mossaVincente(frmProva11& p, int chi);
std::optional<Mossa> mossaVincente(frmProva5& p, int chi);
std::optional<Mossa> mossaVincente(frmProva6& p, int chi);
std::optional<Mossa> mossaVincente(frmProva15& p, int chi);
std::optional<Mossa> mossaVincente(frmProva18& p, int chi);
std::optional<Mossa> mossaVincente(frmProva20& p, int chi);

}  // namespace zolmera::testing
