#pragma once

#include "platform/Parlatore.h"

class QTextToSpeech;

// Qt's speech engine, through its speech-dispatcher plugin on Linux.
class ParlatoreQt : public Parlatore
{
    Q_OBJECT

public:
    using Parlatore::Parlatore;

    void avvia(const QString &motore) override;
    void dici(const QString &testo) override;
    void taci() override;

private:
    void rinuncia();

    QTextToSpeech *m_sintesi = nullptr;
};
