#pragma once

#include "platform/Parlatore.h"

struct ISpVoice;

// Windows's own speech engine (SAPI) with an Italian voice: the desktop voices first, then the
// ones Windows's settings add. COM lives on the speaking module's thread, from avvia() to the end.
class ParlatoreSapi : public Parlatore
{
    Q_OBJECT

public:
    using Parlatore::Parlatore;
    ~ParlatoreSapi() override;

    void avvia(const QString &motore) override;
    void dici(const QString &testo) override;
    void taci() override;

private:
    ISpVoice *m_voce = nullptr;
    bool m_com = false;
};
