/*
 * Helpers shared by the soak run: nomeWidget writes a readable path for a widget in the log, tasti
 * is the fixed table of keys a run presses, and rango gives each kind of window a sort rank.
 * Window lists are sorted by rango and then by class name, so an index picked by the run lands on
 * the same window whenever the same windows are open. Names walk up to the widget's window, so
 * each logged control shows where it sits.
 */
#include "AiutiPartita.h"

#include "app/FrmAutore.h"
#include "app/FrmInizio.h"
#include "exercises/FrmOperativo.h"
#include "worksheets/DialogoSerie.h"
#include "worksheets/FrmStampaSchede.h"
#include "worksheets/FrmStampaSchedeElementi.h"
#include "worksheets/FrmStampante.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>

namespace soak {

// The name is built from the class name, then "#objectName" if the object has one, then the quoted
// text of a button or the first 30 characters of a label's non-empty text. A null object gives
// "nessuno".
std::string nomeWidget(const QObject *o)
{
    if (!o)
        return "nessuno";
    QString nome = QString::fromLatin1(o->metaObject()->className());
    if (!o->objectName().isEmpty())
        nome += QLatin1Char('#') + o->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(o))
        nome += QStringLiteral(" \"%1\"").arg(b->text());
    else if (const auto *l = qobject_cast<const QLabel *>(o); l && !l->text().isEmpty())
        nome += QStringLiteral(" \"%1\"").arg(l->text().left(30));
    const auto *w = qobject_cast<const QWidget *>(o);
    // A child widget is prefixed with its window's full name and " > "; the recursion stops
    // because window() always returns a window. Only a window gets its trimmed title in brackets.
    if (w && !w->isWindow())
        return nomeWidget(w->window()) + " > " + testo(nome);
    if (w && !w->windowTitle().isEmpty())
        nome += QStringLiteral(" [%1]").arg(w->windowTitle().trimmed());
    return testo(nome);
}

std::string numero(int n)
{
    return std::to_string(n);
}

// Each entry holds the key, its modifiers, the text the key event carries and the name for the
// log. Events pick entries by index modulo 26, so Return, listed three times, comes up in 3 of 26
// picks, and Space in 2. F2, F3 and the arrows carry no text.
const std::array<Tasto, 26> tasti = {{
    {Qt::Key_1, Qt::NoModifier, "1", "1"},
    {Qt::Key_2, Qt::NoModifier, "2", "2"},
    {Qt::Key_3, Qt::NoModifier, "3", "3"},
    {Qt::Key_4, Qt::NoModifier, "4", "4"},
    {Qt::Key_5, Qt::NoModifier, "5", "5"},
    {Qt::Key_1, Qt::KeypadModifier, "1", "tastierino 1"},
    {Qt::Key_2, Qt::KeypadModifier, "2", "tastierino 2"},
    {Qt::Key_3, Qt::KeypadModifier, "3", "tastierino 3"},
    {Qt::Key_4, Qt::KeypadModifier, "4", "tastierino 4"},
    {Qt::Key_5, Qt::KeypadModifier, "5", "tastierino 5"},
    {Qt::Key_Return, Qt::NoModifier, "\r", "Invio"},
    {Qt::Key_Return, Qt::NoModifier, "\r", "Invio"},
    {Qt::Key_Return, Qt::NoModifier, "\r", "Invio"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Invio del tastierino"},
    {Qt::Key_Space, Qt::NoModifier, " ", "Spazio"},
    {Qt::Key_Space, Qt::NoModifier, " ", "Spazio"},
    {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
    {Qt::Key_F2, Qt::NoModifier, "", "F2"},
    {Qt::Key_F3, Qt::NoModifier, "", "F3"},
    {Qt::Key_S, Qt::NoModifier, "s", "S"},
    {Qt::Key_N, Qt::NoModifier, "n", "N"},
    {Qt::Key_A, Qt::NoModifier, "a", "A"},
    {Qt::Key_Left, Qt::NoModifier, "", "freccia a sinistra"},
    {Qt::Key_Down, Qt::NoModifier, "", "freccia in giu"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Esc"},
    {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
}};

// ---- Windows ----

int rango(const QWidget *w)
{
    // Lower ranks sort first. FrmStampaSchedeElementi ranks 3 plus its tipo(), right after
    // FrmStampaSchede. Menus rank 8, DialogoSerie 9.
    if (qobject_cast<const FrmInizio *>(w))
        return 0;
    if (qobject_cast<const FrmOperativo *>(w))
        return 1;
    if (qobject_cast<const FrmStampaSchede *>(w))
        return 2;
    if (const auto *s = qobject_cast<const FrmStampaSchedeElementi *>(w))
        return 3 + static_cast<int>(s->tipo());
    if (qobject_cast<const FrmStampante *>(w))
        return 6;
    if (qobject_cast<const FrmAutore *>(w))
        return 7;
    if (qobject_cast<const QMenu *>(w))
        return 8;
    // One per worksheet form may be up at a time: each blocks only its own form.
    if (qobject_cast<const DialogoSerie *>(w))
        return 9;
    // Any other window sorts last; the caller breaks ties by class name.
    return 10;
}

} // namespace soak
