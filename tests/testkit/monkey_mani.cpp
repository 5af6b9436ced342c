// The monkey's hands: what a player can reach, and every kind of input it
// sends there.
#include "testkit/fortuna.h"
#include "testkit/monkey.h"

#include "board/frmRuota.h"
#include "challenges/action/corsa.h"
#include "challenges/base/finestra.h"
#include "platform/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace zolmera::testing {

namespace {
QString describe(const Form& f, const Control& c) { return f.name() + QLatin1Char('.') + c.name(); }
}  // namespace

// ---- what a player can reach -----------------------------------------------

std::vector<Form*> Monkey::openForms() const
{
    std::vector<Form*> out;
    for (Form* f : world_->ctx->screens.loaded())
        if (f->loaded() && f->visible())
            out.push_back(f);
    return out;
}

Form* Monkey::keyWindow() const
{
    Form* active = world_->ctx->screens.active();
    if (active && active->loaded() && active->visible())
        return active;
    const std::vector<Form*> open = openForms();
    return open.empty() ? nullptr : open.back();
}

std::vector<Control*> Monkey::reachableControls() const
{
    std::vector<Control*> out;
    for (Form* f : openForms()) {
        if (!f->enabled())
            continue;
        for (Control* c : f->controls()) {
            QWidget* w = c->widget();
            if (w && w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
                out.push_back(c);
        }
    }
    return out;
}

// ---- inputs -------------------------------------------------------------

void Monkey::act()
{
    if (!held_.empty() && uniform() < 0.3) {
        releaseHeld(std::size_t(pick(int(held_.size()))));
        return;
    }
    // A lucky player knows, now and then, the winning input of a challenge
    // for his favourite, and on the board his booking, his answer and the
    // course the jolly should give him; while he knows what to do in a
    // challenge he seldom presses the button that would stop his own clock.
    bool sa = false;
    if (fortuna_ > 0) {
        Form* f = keyWindow();
        std::optional<Mossa> m;
        if (auto* prova = dynamic_cast<FinestraProva*>(f)) {
            m = mossaVincente(*prova, favorito_);
            sa = m.has_value();
        } else if (f && f == board_.data()) {
            m = mossaVincente(static_cast<frmRuota&>(*f), favorito_);
        }
        if (m && uniform() < fortuna_) {
            note(QStringLiteral("lucky for %1: %2 on %3").arg(favorito_).arg(m->descrizione(), f->name()));
            gioca(*m);
            ++report_.inputs;
            return;
        }
    }
    // Weights: what a player mostly does, without starving the rest.
    double r = uniform() * 100;
    if (sa && r < 22 && uniform() < 0.9)
        r += 40;
    // In a challenge, the contestants' keys more often than not.
    if (dynamic_cast<FinestraProva*>(keyWindow()) && uniform() < 0.5)
        r = 30;
    bool done = false;
    // In a race the figures are steered now and then towards what the
    // player sees: a race left to random keys can outlast the evening.
    if (dynamic_cast<ProvaCorsa*>(keyWindow()) && uniform() < 0.5 && steerFigure()) {
        ++report_.inputs;
        return;
    }
    // Where the game is played by dragging, a good share of the inputs drag.
    if (r >= 30 && r < 62 && uniform() < 0.6 && dragSomething()) {
        ++report_.inputs;
        return;
    }
    if (r < 22)
        done = clickSomething(true);
    else if (r < 45)
        done = contestantControl();
    else if (r < 62)
        done = clickSomething(false);
    else if (r < 76)
        done = typeSomething();
    else if (r < 84)
        done = functionKey();
    else if (r < 88)
        done = menuItem();
    else if (r < 89.5)
        done = closeBox();
    if (!done)
        note(QStringLiteral("wait"));
    ++report_.inputs;
}

bool Monkey::clickSomething(bool stepButtonFirst)
{
    const std::vector<Control*> targets = reachableControls();
    if (targets.empty())
        return false;
    Control* chosen = nullptr;
    if (stepButtonFirst) {
        // The step button and the start buttons move a match on.
        std::vector<Control*> buttons;
        for (Control* c : targets)
            if (dynamic_cast<CommandButton*>(c))
                buttons.push_back(c);
        for (Control* c : buttons)
            if (c->name() == QLatin1String("cmdFine") || c->name() == QLatin1String("cmdEsegui"))
                chosen = c;
        if (!chosen && !buttons.empty())
            chosen = buttons.at(std::size_t(pick(int(buttons.size()))));
    }
    if (!chosen)
        chosen = targets.at(std::size_t(pick(int(targets.size()))));
    // Leaving the start screen by its Esci ends the run; let it happen rarely.
    if (chosen->name() == QLatin1String("cmdEsci") && uniform() < 0.97)
        return false;
    QWidget* w = chosen->widget();
    note(QStringLiteral("click %1").arg(describe(chosen->form(), *chosen)));
    const bool box = w->inherits("QCheckBox") || w->inherits("QRadioButton");
    const QPoint at = box ? QPoint(6, w->height() / 2) : w->rect().center();
    const Qt::MouseButton button = uniform() < 0.9 ? Qt::LeftButton : Qt::RightButton;
    QTest::mouseClick(w, button, Qt::NoModifier, at);
    return true;
}

bool Monkey::contestantControl()
{
    const Modulo1& M = world_->ctx->M;
    // The player's favourite gets the keys more often than the other: a
    // contestant who wins most of a match completes his menu.
    const int w = uniform() < 0.65 + 0.3 * fortuna_ ? favorito_ : 3 - favorito_;
    // Booking and spin controls above all; the direction keys are also the
    // answer keys of some challenges.
    // In a challenge the direction keys are the game's own keys.
    const bool sfida = dynamic_cast<FinestraProva*>(keyWindow()) != nullptr;
    const double r = sfida ? 0.7 + uniform() * 0.3 : uniform();
    const bool spin = r < 0.4;
    QString control;
    if (spin)
        control = w == 1 ? M.strGira1 : M.strGira2;
    else if (r < 0.7)
        control = w == 1 ? M.strPrenota1 : M.strPrenota2;
    else {
        const QString direzioni[2][4] = {{M.strSu1, M.strGiu1, M.strSx1, M.strDx1}, {M.strSu2, M.strGiu2, M.strSx2, M.strDx2}};
        control = direzioni[w - 1][pick(4)];
    }
    const QString kind = spin ? QStringLiteral("spin") : r < 0.7 ? QStringLiteral("booking") : QStringLiteral("direction");
    // A spin is held to charge its force; the others are quick presses.
    const double hold = spin ? 0.05 + uniform() * 3 : 0.02 + uniform() * 0.3;
    if (control == QLatin1String("Mouse")) {
        std::vector<QWidget*> targets;
        if (board_ && board_->loaded() && board_->visible() && board_->enabled())
            targets.push_back(board_->surface());
        for (Control* c : reachableControls())
            if (&c->form() == board_.data())
                targets.push_back(c->widget());
        if (targets.empty())
            return false;
        pressMouse(targets.at(std::size_t(pick(int(targets.size())))), spin ? Qt::RightButton : Qt::LeftButton,
                   QStringLiteral("contestant %1 %2 (mouse)").arg(w).arg(kind), hold);
        return true;
    }
    if (control.isEmpty())
        return false;
    Form* f = keyWindow();
    if (!f)
        return false;
    QWidget* target = f->window()->focusWidget() ? f->window()->focusWidget() : f->window();
    const QChar c = control.at(0);
    const QString text = uniform() < 0.8 ? QString(c.toLower()) : QString(c.toUpper());
    pressKey(target, tastoDi(c), text, QStringLiteral("contestant %1 %2 key %3 on %4").arg(w).arg(kind, text, f->name()), hold);
    return true;
}


bool Monkey::steerFigure()
{
    auto* corsa = dynamic_cast<ProvaCorsa*>(keyWindow());
    if (!corsa)
        return false;
    const int chi = uniform() < 0.8 ? favorito_ : 3 - favorito_;
    const std::optional<QPoint> meta = metaDellaCorsa(*corsa, chi, uniform());
    if (!meta)
        return false;
    const Image& figura = chi == 1 ? corsa->cane : corsa->coniglio;
    const int dx = meta->x() - figura.left(), dy = meta->y() - figura.top();
    const Modulo1& M = world_->ctx->M;
    const QString su = chi == 1 ? M.strSu1 : M.strSu2, giu = chi == 1 ? M.strGiu1 : M.strGiu2;
    const QString sx = chi == 1 ? M.strSx1 : M.strSx2, dx_ = chi == 1 ? M.strDx1 : M.strDx2;
    // Mostly towards the goal, the longer way first; now and then sideways,
    // which is how a wall is got round.
    std::vector<QString> verso;
    if (dx != 0)
        verso.push_back(dx > 0 ? dx_ : sx);
    if (dy != 0)
        verso.push_back(dy > 0 ? giu : su);
    if (verso.size() == 2 && std::abs(dy) > std::abs(dx))
        std::swap(verso[0], verso[1]);
    QString tasto;
    const double r = uniform();
    if (verso.empty() || r < 0.25)
        tasto = std::array{su, giu, sx, dx_}[std::size_t(pick(4))];
    else
        tasto = verso.size() == 1 || r < 0.7 ? verso[0] : verso[1];
    if (tasto.isEmpty() || tasto == QLatin1String("Mouse"))
        return false;
    QWidget* target = corsa->window()->focusWidget() ? corsa->window()->focusWidget() : corsa->window();
    const QChar c = tasto.at(0);
    const QString text = QString(c.toLower());
    pressKey(target, tastoDi(c), text, QStringLiteral("steer %1 key %2 on %3").arg(chi).arg(text, corsa->name()), 0.02 + uniform() * 0.1);
    return true;
}

bool Monkey::typeSomething()
{
    Form* f = keyWindow();
    if (!f)
        return false;
    QWidget* focus = f->window()->focusWidget();
    // A player types into a box he has clicked, mostly one still empty once
    // the one he is in has something: so a form of four names gets filled.
    const auto* attuale = qobject_cast<QLineEdit*>(focus);
    if ((!attuale || (!attuale->text().isEmpty() && uniform() < 0.4)) && uniform() < 0.6) {
        std::vector<QWidget*> boxes, empty;
        for (Control* c : reachableControls())
            if (&c->form() == f)
                if (auto* e = qobject_cast<QLineEdit*>(c->widget())) {
                    boxes.push_back(e);
                    if (e->text().isEmpty())
                        empty.push_back(e);
                }
        if (!empty.empty() && uniform() < 0.7)
            boxes = empty;
        if (!boxes.empty()) {
            QWidget* b = boxes.at(std::size_t(pick(int(boxes.size()))));
            note(QStringLiteral("click the box %1").arg(b->objectName()));
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            focus = f->window()->focusWidget();
        }
    }
    QWidget* target = focus ? focus : f->window();
    const bool box = qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
    // Mostly letters; some digits and blanks; now and then a character the
    // files cannot hold, or the right answer, which a lucky player might know.
    QString text;
    const bool risposta = focus && focus->objectName() == QLatin1String("txtRisposta");
    if (box && uniform() < (risposta ? 0.75 : 0.1)) {
        // The answer a lucky player might know: the booking question's, or in
        // the second phase the topic question's.
        text = board_ && board_->loaded() && board_->enabled() && world_->ctx->M.bytConcorrente != 0
                   ? rispostaGiusta(static_cast<const frmRuota&>(*board_))
                   : world_->ctx->M.strRispostaEsatta;
        // Over whatever the box held.
        QKeyEvent tutto(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString());
        QCoreApplication::instance()->notify(target, &tutto);
    } else {
        const int n = box ? 1 + pick(8) : 1;
        static const QString altri = QStringLiteral(" 0123456789€éŁ'");
        for (int i = 0; i < n; ++i)
            text += uniform() < 0.8 ? QChar(u'a' + pick(26)) : altri.at(pick(int(altri.size())));
    }
    note(QStringLiteral("type \"%1\" on %2").arg(text, f->name()));
    for (QChar c : text) {
        QPointer<QWidget> t = target;
        QKeyEvent press(QEvent::KeyPress, tastoDi(c), Qt::NoModifier, QString(c));
        QCoreApplication::instance()->notify(t, &press);
        if (!t)
            break;
        QKeyEvent release(QEvent::KeyRelease, tastoDi(c), Qt::NoModifier, QString(c));
        QCoreApplication::instance()->notify(t, &release);
        if (!t || stopped_)
            break;
    }
    // A player sure of his answer confirms it at once.
    if (risposta && text == world_->ctx->M.strRispostaEsatta && !stopped_ && uniform() < 0.5)
        confirm(f);
    else if (risposta && !stopped_ && board_ && board_.data() == f && uniform() < 0.5)
        confirm(f);
    return true;
}

void Monkey::confirm(Form* f)
{
    for (Control* c : reachableControls())
        if (&c->form() == f && (c->name() == QLatin1String("cmdOK") || c->name() == QLatin1String("cmdConferma"))) {
            note(QStringLiteral("click %1").arg(describe(*f, *c)));
            QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, c->widget()->rect().center());
            return;
        }
}

bool Monkey::functionKey()
{
    Form* f = keyWindow();
    if (!f)
        return false;
    static const std::array<std::pair<Qt::Key, const char*>, 10> keys = {{{Qt::Key_F1, "F1"},
                                                                           {Qt::Key_F2, "F2"},
                                                                           {Qt::Key_F3, "F3"},
                                                                           {Qt::Key_F4, "F4"},
                                                                           {Qt::Key_Return, "Enter"},
                                                                           {Qt::Key_Return, "Enter"},
                                                                           {Qt::Key_Escape, "Esc"},
                                                                           {Qt::Key_Tab, "Tab"},
                                                                           {Qt::Key_Space, "Space"},
                                                                           {Qt::Key_Left, "Left"}}};
    const auto& [key, name] = keys.at(std::size_t(pick(int(keys.size()))));
    QWidget* target = f->window()->focusWidget() ? f->window()->focusWidget() : f->window();
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r")
                       : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                       : key == Qt::Key_Space  ? QStringLiteral(" ")
                       : key == Qt::Key_Tab    ? QStringLiteral("\t")
                                               : QString();
    pressKey(target, key, text, QStringLiteral("%1 on %2").arg(QLatin1String(name), f->name()), 0.02 + uniform() * 0.1);
    return true;
}

bool Monkey::menuItem()
{
    std::vector<std::pair<Form*, Menu*>> items;
    for (Form* f : openForms())
        if (f->enabled())
            for (Menu* m : f->menus())
                if (m->enabled() && m->visible() && m->Click)
                    items.emplace_back(f, m);
    if (items.empty())
        return false;
    auto [f, m] = items.at(std::size_t(pick(int(items.size()))));
    note(QStringLiteral("menu %1.%2").arg(f->name(), m->name()));
    m->click();
    return true;
}

bool Monkey::closeBox()
{
    const std::vector<Form*> open = openForms();
    if (open.empty())
        return false;
    Form* f = open.at(std::size_t(pick(int(open.size()))));
    // The start screen's close box ends the run; let it happen rarely.
    if (f->name() == QLatin1String("frmMenu") && uniform() < 0.97)
        return false;
    note(QStringLiteral("close box of %1").arg(f->name()));
    f->window()->close();
    return true;
}

void Monkey::pressKey(QWidget* target, Qt::Key key, const QString& text, const QString& what, double holdFor)
{
    note(QStringLiteral("press %1").arg(what));
    QPointer<QWidget> t = target;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::instance()->notify(target, &press);
    held_.push_back(Held{Held::Key, t, {}, key, text, Qt::NoButton, what});
    // Let go after a while, unless a step lets go first.
    const QString id = what;
    world_->fakes.loop.startSingleShot(holdFor, [this, id] {
        for (std::size_t i = 0; i < held_.size(); ++i)
            if (held_[i].kind == Held::Key && held_[i].what == id) {
                releaseHeld(i);
                return;
            }
    });
}

void Monkey::pressMouse(QWidget* target, Qt::MouseButton button, const QString& what, double holdFor)
{
    note(QStringLiteral("press %1").arg(what));
    QPointer<QWidget> t = target;
    QTest::mousePress(target, button, Qt::NoModifier, target->rect().center());
    held_.push_back(Held{Held::Mouse, t, {}, Qt::Key_unknown, {}, button, what});
    const QString id = what;
    world_->fakes.loop.startSingleShot(holdFor, [this, id] {
        for (std::size_t i = 0; i < held_.size(); ++i)
            if (held_[i].kind == Held::Mouse && held_[i].what == id) {
                releaseHeld(i);
                return;
            }
    });
}

bool Monkey::dragSomething()
{
    Form* f = keyWindow();
    if (!f)
        return false;
    std::vector<Control*> sources;
    std::vector<Control*> targets;
    for (Control* c : reachableControls())
        if (&c->form() == f) {
            targets.push_back(c);
            if (c->dragMode() == 1)
                sources.push_back(c);
        }
    if (sources.empty())
        return false;
    Control* source = sources.at(std::size_t(pick(int(sources.size()))));
    // Now and then onto nothing: the window's own surface.
    QWidget* drop = uniform() < 0.1 ? f->surface() : targets.at(std::size_t(pick(int(targets.size()))))->widget();
    const QString what = QStringLiteral("drag %1 onto %2").arg(describe(*f, *source), drop->objectName());
    note(QStringLiteral("press %1").arg(what));
    QTest::mousePress(source->widget(), Qt::LeftButton, Qt::NoModifier, source->widget()->rect().center());
    held_.push_back(Held{Held::Drag, source->widget(), drop, Qt::Key_unknown, {}, Qt::LeftButton, what});
    // Held for a moment, sometimes across the end of a turn.
    world_->fakes.loop.startSingleShot(0.05 + uniform() * 2, [this, what] {
        for (std::size_t i = 0; i < held_.size(); ++i)
            if (held_[i].kind == Held::Drag && held_[i].what == what) {
                releaseHeld(i);
                return;
            }
    });
    return true;
}

void Monkey::releaseHeld(std::size_t index)
{
    if (stopped_ || world_->fakes.program.ended())
        return;
    const Held h = held_.at(index);
    held_.erase(held_.begin() + std::ptrdiff_t(index));
    note(QStringLiteral("release %1").arg(h.what));
    // A player always lets a held control go, box or no box: the drop finds
    // its window disabled then.
    if (h.kind == Held::Drag) {
        QWidget* over = h.dropOn && h.dropOn->isVisible() ? h.dropOn.data() : h.target.data();
        if (over)
            QTest::mouseRelease(over, Qt::LeftButton, Qt::NoModifier, over->rect().center());
        return;
    }
    // With a box up the release goes to the box, as a modal box takes the
    // keyboard and the mouse from the windows behind it.
    if (modal_ > 0)
        return;
    if (h.kind == Held::Mouse) {
        // The release goes to the widget that took the press.
        if (h.target && h.target->isVisible())
            QTest::mouseRelease(h.target, h.button, Qt::NoModifier, h.target->rect().center());
        return;
    }
    // A key's release goes wherever the keyboard is now.
    Form* f = keyWindow();
    if (!f)
        return;
    QWidget* target = f->window()->focusWidget() ? f->window()->focusWidget() : f->window();
    QKeyEvent release(QEvent::KeyRelease, h.key, Qt::NoModifier, h.text);
    QCoreApplication::instance()->notify(target, &release);
}

}  // namespace zolmera::testing
