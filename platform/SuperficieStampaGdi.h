#pragma once

#include "platform/SuperficieStampa.h"

#include <QPointF>
#include <QString>

// GDI's handle types as <windows.h> declares them, so that its macros stay out of this header.
struct HDC__;
struct HFONT__;
struct HPEN__;

class Interruzione;

// One job for a Windows printer, drawn through GDI into the print spooler: the printable area's
// top-left corner is the origin, the printer's dots the units; text goes out as text in Arial.
// GDI is used directly rather than through Qt's print engine because the spooler's answers
// matter here: a job the spooler refuses (EndDoc fails), one it reports as failed, and one the
// user withdraws all have to be known, and Qt's engine keeps the first to itself and cannot
// withdraw a job at all. A document that is given up never reaches the printer.
class SuperficieStampaGdi : public SuperficieStampa
{
public:
    // How a job the spooler holds is doing, from its status bits: taken (being printed, printed,
    // or kept until the printer is ready again, as a paused queue keeps it) or failed.
    enum class EsitoLavoro { Preso, Fallito };
    static EsitoLavoro esitoLavoro(unsigned long stato);

    // Starts a job named `titolo` on the printer `stampante`; aperto() says whether it started.
    // A job `interruzione` gives up is withdrawn when it ends; it must outlive the job.
    SuperficieStampaGdi(const QString &stampante, const QString &titolo,
                        const Interruzione *interruzione = nullptr);
    ~SuperficieStampaGdi() override;
    SuperficieStampaGdi(const SuperficieStampaGdi &) = delete;
    SuperficieStampaGdi &operator=(const SuperficieStampaGdi &) = delete;

    bool aperto() const { return m_lavoro > 0 && !m_chiuso; }

    bool impostaDimensioneCarattere(double punti) override;
    bool impostaPosizione(double xTwips, double yTwips) override;
    bool stampaRiga(const QString &testo) override;
    bool impostaSpessoreLinea(int punti) override;
    bool linea(double x1, double y1, double x2, double y2) override;
    bool immagine(double xTwips, double yTwips, const QImage &figura) override;
    void adatta(QSizeF estensioneTwips) override;
    bool nuovaPagina() override;
    bool fineDocumento() override;
    void annulla() override;
    GuastoStampa guasto() const override { return m_guasto; }

private:
    int inPunti(double twips) const;
    // Font, pen and scaling on the page just begun: GDI may reset them at each page.
    bool preparaPagina();
    bool scegliCarattere();
    bool scegliPenna();
    // The spooler's verdict on the job once it is complete; false when it failed or cannot be
    // let go on (the user gave it up).
    bool lavoroPreso();
    void ritiraLavoro();

    QString m_stampante;
    const Interruzione *m_interruzione;
    HDC__ *m_dc = nullptr;
    HFONT__ *m_carattere = nullptr;
    HPEN__ *m_penna = nullptr;
    int m_lavoro = 0;
    int m_dpiX = 0;
    int m_dpiY = 0;
    double m_punti = 10.0;
    int m_spessore = 1;
    double m_scala = 1.0;
    QPointF m_posizioneTwips;
    bool m_chiuso = false;
    GuastoStampa m_guasto;
};
