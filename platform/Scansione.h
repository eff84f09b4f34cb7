#pragma once

#include "platform/Sveglia.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AnelloScansione;
class QWidget;

// Switch access, for a child who plays with one or two switches instead of mouse and keyboard.
// A highlight goes round the controls of the window in use, in reading order; it is the keyboard
// focus itself (so a screen reader follows it), drawn as a thick ring. With two switches Space
// moves it on and Enter selects; with one it moves on by itself every step, and Space, Enter or
// a click anywhere in the window selects. Selecting clicks the control as the mouse would, and
// the highlight stays on it, so a child can press the same button again and again; if the
// control no longer acts, the highlight goes to the next one that does.
//
// While it is on, it is the program's keyboard: it watches the application's input and lets no
// other key act, and with one switch no click act but its own. Off, it watches nothing.
class Scansione : public QObject
{
    Q_OBJECT

public:
    enum class Sensori { Nessuno = 0, Uno = 1, Due = 2 };
    // A window's controls a child uses, those that act now, in reading order.
    using Elenco = std::function<QList<QWidget *>()>;

    // Off.
    Scansione();
    // `passo` is how long the highlight rests on each control with one switch; `sveglia` times it.
    Scansione(Sensori sensori, std::chrono::milliseconds passo, std::unique_ptr<Sveglia> sveglia);
    ~Scansione() override;

    bool accesa() const { return m_sensori != Sensori::Nessuno; }
    Sensori sensori() const { return m_sensori; }

    // The controls scanned in `finestra`. A window with no list of its own (a message box, a
    // dialog) scans its buttons in reading order.
    void registra(QWidget *finestra, Elenco elenco);
    // What says a control's name as the highlight reaches it.
    void impostaAnnuncio(std::function<void(const QString &)> annuncia) { m_annuncia = std::move(annuncia); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> controlli(QWidget *finestra) const;
    void avanza(QWidget *finestra);
    void seleziona(QWidget *finestra);
    void restaDopo(QWidget *finestra, const QList<QWidget *> &prima, const QPointer<QWidget> &scelto);
    void tastoPremuto(QWidget *finestra, int tasto);
    void puntaPasso();
    void passo();
    void segui(QWidget *controllo);

    Sensori m_sensori = Sensori::Nessuno;
    std::chrono::milliseconds m_passo{0};
    std::unique_ptr<Sveglia> m_sveglia;
    std::vector<std::pair<QPointer<QWidget>, Elenco>> m_elenchi;
    std::function<void(const QString &)> m_annuncia;
    QPointer<AnelloScansione> m_anello;
};
