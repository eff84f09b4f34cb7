#include "platform/SuperficieStampaGdi.h"

#include "platform/Interruzione.h"
#include "platform/Twips.h"

#include <QImage>
#include <QPainter>

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <vector>

namespace {

// Pictures are measured at the screen's nominal 96 pixels to the inch.
const Twips pixelFigura(96);

// What a job's status bits say. A job kept back by the printer (paused, offline, out of paper,
// waiting for someone) prints once the printer is seen to; one the spooler or the driver gave
// up on, or that someone is deleting, will not.
constexpr unsigned long statiFalliti = JOB_STATUS_DELETING | JOB_STATUS_DELETED
    | JOB_STATUS_BLOCKED_DEVQ;
constexpr unsigned long statiTrattenuti = JOB_STATUS_PAUSED | JOB_STATUS_OFFLINE
    | JOB_STATUS_PAPEROUT | JOB_STATUS_USER_INTERVENTION;

// Runs `azione` with the spooler's handle for the printer, if the spooler knows it.
template<typename Azione>
void conStampante(const QString &nome, Azione azione)
{
    HANDLE stampante = nullptr;
    std::wstring w = nome.toStdWString();
    if (!OpenPrinterW(w.data(), &stampante, nullptr))
        return;
    azione(stampante);
    ClosePrinter(stampante);
}

} // namespace

SuperficieStampaGdi::EsitoLavoro SuperficieStampaGdi::esitoLavoro(unsigned long stato)
{
    if (stato & statiFalliti)
        return EsitoLavoro::Fallito;
    // An error with no reason the printer can be helped over leaves the page nowhere.
    if ((stato & JOB_STATUS_ERROR) && !(stato & statiTrattenuti))
        return EsitoLavoro::Fallito;
    return EsitoLavoro::Preso;
}

SuperficieStampaGdi::SuperficieStampaGdi(const QString &stampante, const QString &titolo,
                                         const Interruzione *interruzione)
    : m_stampante(stampante)
    , m_interruzione(interruzione)
{
    const std::wstring nome = stampante.toStdWString();
    m_dc = CreateDCW(L"WINSPOOL", nome.c_str(), nullptr, nullptr);
    if (!m_dc)
        return;
    m_dpiX = GetDeviceCaps(m_dc, LOGPIXELSX);
    m_dpiY = GetDeviceCaps(m_dc, LOGPIXELSY);
    const std::wstring documento = titolo.toStdWString();
    DOCINFOW informazioni{};
    informazioni.cbSize = sizeof informazioni;
    informazioni.lpszDocName = documento.c_str();
    m_lavoro = m_dpiX > 0 && m_dpiY > 0 ? StartDocW(m_dc, &informazioni) : 0;
    if (m_lavoro <= 0)
        return;
    if (StartPage(m_dc) <= 0 || !preparaPagina()) {
        AbortDoc(m_dc);
        m_lavoro = 0;
    }
}

SuperficieStampaGdi::~SuperficieStampaGdi()
{
    // A job neither finished nor given up must not come out half drawn.
    if (aperto())
        annulla();
    if (m_dc)
        DeleteDC(m_dc);
    if (m_carattere)
        DeleteObject(m_carattere);
    if (m_penna)
        DeleteObject(m_penna);
}

int SuperficieStampaGdi::inPunti(double twips) const
{
    return qRound(Twips(m_dpiX).inPixel(twips));
}

bool SuperficieStampaGdi::preparaPagina()
{
    SetGraphicsMode(m_dc, GM_ADVANCED);
    XFORM scala{};
    scala.eM11 = static_cast<FLOAT>(m_scala);
    scala.eM22 = static_cast<FLOAT>(m_scala);
    SetWorldTransform(m_dc, &scala);
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, RGB(0, 0, 0));
    // The position given is the top-left corner of the line's cell.
    SetTextAlign(m_dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    SetStretchBltMode(m_dc, HALFTONE);
    SetBrushOrgEx(m_dc, 0, 0, nullptr);
    return scegliCarattere() && scegliPenna();
}

bool SuperficieStampaGdi::scegliCarattere()
{
    // Only the size changes: the face is Arial throughout, as Windows's printers start with it.
    HFONT carattere = CreateFontW(-qRound(m_punti * m_dpiY / 72.0), 0, 0, 0, FW_NORMAL, FALSE,
                                  FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, L"Arial");
    if (!carattere)
        return false;
    SelectObject(m_dc, carattere);
    if (m_carattere)
        DeleteObject(m_carattere);
    m_carattere = carattere;
    return true;
}

bool SuperficieStampaGdi::scegliPenna()
{
    // Square ends, as the page's lines are drawn everywhere else: a frame's corners close.
    LOGBRUSH pennello{BS_SOLID, RGB(0, 0, 0), 0};
    HPEN penna = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                              static_cast<DWORD>(m_spessore), &pennello, 0, nullptr);
    if (!penna)
        return false;
    SelectObject(m_dc, penna);
    if (m_penna)
        DeleteObject(m_penna);
    m_penna = penna;
    return true;
}

void SuperficieStampaGdi::adatta(QSizeF estensioneTwips)
{
    if (!aperto() || estensioneTwips.isEmpty())
        return;
    const double larghezza = Twips(m_dpiX).daPixel(GetDeviceCaps(m_dc, HORZRES));
    const double altezza = Twips(m_dpiY).daPixel(GetDeviceCaps(m_dc, VERTRES));
    // The page is designed for A4; only a smaller printable area (Letter, wide margins) changes
    // anything. Set, not added: every page of a document asks again.
    m_scala = std::min({larghezza / estensioneTwips.width(), altezza / estensioneTwips.height(), 1.0});
    preparaPagina();
}

bool SuperficieStampaGdi::impostaDimensioneCarattere(double punti)
{
    if (!aperto() || punti <= 0)
        return false;
    m_punti = punti;
    return scegliCarattere();
}

bool SuperficieStampaGdi::impostaPosizione(double xTwips, double yTwips)
{
    if (!aperto())
        return false;
    m_posizioneTwips = {xTwips, yTwips};
    return true;
}

bool SuperficieStampaGdi::stampaRiga(const QString &testo)
{
    if (!aperto())
        return false;
    const std::wstring w = testo.toStdWString();
    if (!TextOutW(m_dc, inPunti(m_posizioneTwips.x()), inPunti(m_posizioneTwips.y()), w.c_str(),
                  static_cast<int>(w.size())))
        return false;
    // The next line starts at the left edge, one line's height (ascent and descent) lower.
    TEXTMETRICW metriche{};
    GetTextMetricsW(m_dc, &metriche);
    m_posizioneTwips = {0.0, m_posizioneTwips.y() + Twips(m_dpiY).daPixel(metriche.tmHeight)};
    return true;
}

bool SuperficieStampaGdi::impostaSpessoreLinea(int punti)
{
    if (!aperto() || punti < 1)
        return false;
    m_spessore = punti;
    return scegliPenna();
}

bool SuperficieStampaGdi::linea(double x1, double y1, double x2, double y2)
{
    if (!aperto())
        return false;
    return MoveToEx(m_dc, inPunti(x1), inPunti(y1), nullptr) && LineTo(m_dc, inPunti(x2), inPunti(y2));
}

bool SuperficieStampaGdi::immagine(double xTwips, double yTwips, const QImage &figura)
{
    if (!aperto())
        return false;
    if (figura.isNull())
        return true; // an empty slot leaves no mark
    // The paper is white: a picture with transparent parts is laid on white first, since GDI
    // would otherwise print them black.
    QImage suBianco(figura.size(), QImage::Format_RGB32);
    suBianco.setDevicePixelRatio(figura.devicePixelRatio()); // every pixel of a sharper copy
    suBianco.fill(Qt::white);
    {
        QPainter pittore(&suBianco);
        pittore.drawImage(0, 0, figura);
    }
    BITMAPINFO formato{};
    formato.bmiHeader.biSize = sizeof formato.bmiHeader;
    formato.bmiHeader.biWidth = suBianco.width();
    formato.bmiHeader.biHeight = -suBianco.height(); // top row first, as QImage keeps them
    formato.bmiHeader.biPlanes = 1;
    formato.bmiHeader.biBitCount = 32;
    formato.bmiHeader.biCompression = BI_RGB;
    // The box is the picture's logical size; a sharper copy fills it with all its pixels.
    const QSizeF logica = figura.deviceIndependentSize();
    return StretchDIBits(m_dc, inPunti(xTwips), inPunti(yTwips),
                         inPunti(pixelFigura.daPixel(logica.width())),
                         inPunti(pixelFigura.daPixel(logica.height())), 0, 0, suBianco.width(),
                         suBianco.height(), suBianco.constBits(), &formato, DIB_RGB_COLORS, SRCCOPY)
        > 0;
}

bool SuperficieStampaGdi::nuovaPagina()
{
    if (!aperto())
        return false;
    return EndPage(m_dc) > 0 && StartPage(m_dc) > 0 && preparaPagina();
}

bool SuperficieStampaGdi::fineDocumento()
{
    if (!aperto())
        return false;
    // A print given up (Annulla, or the time allowed ran out) while it was being drawn is
    // withdrawn before anything reaches the printer.
    if (m_interruzione && !m_interruzione->continua()) {
        annulla();
        return false;
    }
    m_chiuso = true;
    if (EndPage(m_dc) <= 0) {
        AbortDoc(m_dc);
        return false;
    }
    // A printer that refuses the job shows it here: the spooler does not take the document.
    if (EndDoc(m_dc) <= 0) {
        m_guasto.causa = GuastoStampa::Causa::RifiutaLavori;
        return false;
    }
    if (lavoroPreso())
        return true;
    ritiraLavoro();
    return false;
}

bool SuperficieStampaGdi::lavoroPreso()
{
    // The spooler tells how the job is doing while it holds it; a job it no longer holds has
    // gone to the printer already.
    unsigned long stato = 0;
    conStampante(m_stampante, [this, &stato](HANDLE stampante) {
        DWORD necessari = 0;
        GetJobW(stampante, static_cast<DWORD>(m_lavoro), 1, nullptr, 0, &necessari);
        if (necessari == 0)
            return;
        std::vector<BYTE> spazio(necessari);
        if (GetJobW(stampante, static_cast<DWORD>(m_lavoro), 1, spazio.data(), necessari, &necessari))
            stato = reinterpret_cast<const JOB_INFO_1W *>(spazio.data())->Status;
    });
    if (esitoLavoro(stato) == EsitoLavoro::Fallito)
        return false;
    // "Annulla" withdraws the job even when the spooler has taken all of it.
    return !m_interruzione || m_interruzione->continua();
}

void SuperficieStampaGdi::ritiraLavoro()
{
    conStampante(m_stampante, [this](HANDLE stampante) {
        SetJobW(stampante, static_cast<DWORD>(m_lavoro), 0, nullptr, JOB_CONTROL_DELETE);
    });
}

void SuperficieStampaGdi::annulla()
{
    if (!aperto())
        return;
    m_chiuso = true;
    AbortDoc(m_dc);
}
