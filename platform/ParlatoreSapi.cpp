#include "platform/ParlatoreSapi.h"

#include <windows.h>
#include <sapi.h>

namespace {

// Where Windows keeps its voices: those of the classic speech API, and those its settings
// install (SAPI takes them too when asked for them by their category).
const wchar_t *const categorieVoci[] = {
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices",
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices",
};
// Italian, as SAPI's voice attributes name languages (a Windows language id, in hexadecimal).
const wchar_t *const italiano = L"Language=410";

QString codice(HRESULT esito)
{
    return QStringLiteral("0x%1").arg(static_cast<quint32>(esito), 8, 16, QLatin1Char('0'));
}

// The first Italian voice of a category, or nullptr.
ISpObjectToken *voceItaliana(const wchar_t *categoria)
{
    ISpObjectTokenCategory *elenco = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                IID_ISpObjectTokenCategory, reinterpret_cast<void **>(&elenco))))
        return nullptr;
    ISpObjectToken *voce = nullptr;
    IEnumSpObjectTokens *voci = nullptr;
    if (SUCCEEDED(elenco->SetId(categoria, FALSE))
        && SUCCEEDED(elenco->EnumTokens(italiano, nullptr, &voci)) && voci) {
        voci->Next(1, &voce, nullptr);
        voci->Release();
    }
    elenco->Release();
    return voce;
}

} // namespace

Parlatore *Parlatore::crea()
{
    return new ParlatoreSapi;
}

ParlatoreSapi::~ParlatoreSapi()
{
    if (m_voce) {
        m_voce->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        m_voce->Release();
    }
    if (m_com)
        CoUninitialize();
}

void ParlatoreSapi::avvia(const QString &motore)
{
    (void)motore; // Windows has one speech engine
    m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    HRESULT esito = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                     reinterpret_cast<void **>(&m_voce));
    if (FAILED(esito) || !m_voce) {
        m_voce = nullptr;
        Q_EMIT pronto(tr("La sintesi vocale di Windows manca su questo computer (errore %1).")
                          .arg(codice(esito)));
        return;
    }
    ISpObjectToken *voce = nullptr;
    for (const wchar_t *categoria : categorieVoci)
        if (!voce)
            voce = voceItaliana(categoria);
    if (!voce) {
        m_voce->Release();
        m_voce = nullptr;
        Q_EMIT pronto(tr("Manca una voce italiana: aggiungere la lingua italiana con la sintesi "
                         "vocale in Impostazioni, Ora e lingua."));
        return;
    }
    esito = m_voce->SetVoice(voce);
    voce->Release();
    if (FAILED(esito)) {
        m_voce->Release();
        m_voce = nullptr;
        Q_EMIT pronto(tr("La sintesi vocale di Windows non funziona su questo computer (errore %1).")
                          .arg(codice(esito)));
        return;
    }
    Q_EMIT pronto(QString());
}

void ParlatoreSapi::dici(const QString &testo)
{
    if (!m_voce)
        return;
    const std::wstring frase = testo.toStdWString();
    // Asynchronous, and in place of whatever is still being said.
    const HRESULT esito = m_voce->Speak(frase.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML,
                                        nullptr);
    if (FAILED(esito))
        Q_EMIT guasto(tr("La sintesi vocale di Windows non funziona su questo computer (errore %1).")
                          .arg(codice(esito)));
}

void ParlatoreSapi::taci()
{
    if (m_voce)
        m_voce->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
}
