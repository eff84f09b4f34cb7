#include "BancoOperativo.h"
#include "platform/Scansione.h"
#include "support/Righe.h"
#include "support/SvegliaFinta.h"

#include <QApplication>
#include <gtest/gtest.h>

// Switch access on the real exercise form, over the real exercise model.
namespace {

using namespace std::chrono_literals;
using Sensori = Scansione::Sensori;
constexpr auto passo = 2s;

// `mosse`: S Space, E Enter, T Tab (a key of the form's own design), C a click on the
// instruction line, W one step's wait, M half of one. Every first set has 1 element.
struct Sequenza
{
    const char *nome;
    Sensori sensori;
    const char *mosse;
    const char *evidenziato; // the name of the control with the focus at the end
    int elementiD, esatte, errate;
};
using righe::PrintTo;

struct ConScansione
{
    explicit ConScansione(Sensori sensori)
    {
        auto finta = std::make_unique<SvegliaFinta>();
        sveglia = finta.get();
        b.prova.contesto->impostaScansione(std::make_unique<Scansione>(sensori, passo, std::move(finta)));
        b.accodaEsercizio(4, {7});
        b.accodaEsercizio(5, {2});
        b.apri();
    }
    void muovi(const char *mosse)
    {
        for (; *mosse; ++mosse) {
            const char m = *mosse;
            if (m == 'S' || m == 'E' || m == 'T')
                b.premi(m == 'S' ? Qt::Key_Space : m == 'E' ? Qt::Key_Return : Qt::Key_Tab);
            else if (m == 'C')
                b.clic(b.f().Label2());
            else
                sveglia->avanza(m == 'M' ? passo / 2 : passo);
        }
    }

    BancoOperativo b{TipoEsercizio::InsiemeVuoto};
    SvegliaFinta *sveglia = nullptr;
};

using SequenzeSensori = ::testing::TestWithParam<Sequenza>;

TEST_P(SequenzeSensori, HighlightAndExerciseAfterTheSwitches)
{
    const Sequenza &r = GetParam();
    ConScansione s(r.sensori);
    s.muovi(r.mosse);
    const QWidget *fuoco = QApplication::focusWidget();
    EXPECT_EQ(fuoco ? fuoco->accessibleName() : QString(), QString::fromUtf8(r.evidenziato));
    EXPECT_EQ(s.b.stato.ElementiD, r.elementiD);
    EXPECT_EQ(s.b.stato.RisposteEsatte, r.esatte);
    EXPECT_EQ(s.b.stato.RisposteErrate, r.errate);
}

INSTANTIATE_TEST_SUITE_P(
    Scansione, SequenzeSensori,
    ::testing::Values(
        Sequenza{"due_inizio_dal_modello", Sensori::Due, "", "Aggiungi", 0, 0, 0},
        Sequenza{"due_scelta_ripetuta_resta", Sensori::Due, "EEE", "Aggiungi", 3, 0, 0},
        Sequenza{"due_verifica_esatta_va_ad_avanti", Sensori::Due, "ESSE", "Avanti", 1, 1, 0},
        Sequenza{"due_verifica_errata_va_a_si", Sensori::Due, "EESSE", "Sì", 2, 0, 1},
        Sequenza{"due_no_torna_al_tastierino", Sensori::Due, "EESSESE", "Aggiungi", 0, 0, 1},
        Sequenza{"due_tasti_del_progetto_muti", Sensori::Due, "TT", "Aggiungi", 0, 0, 0},
        Sequenza{"due_attesa_ferma", Sensori::Due, "WWW", "Aggiungi", 0, 0, 0},
        Sequenza{"uno_avanza_da_solo", Sensori::Uno, "W", "Togli", 0, 0, 0},
        Sequenza{"uno_spazio_sceglie", Sensori::Uno, "SS", "Aggiungi", 2, 0, 0},
        Sequenza{"uno_clic_ovunque_sceglie", Sensori::Uno, "CWC", "Togli", 0, 0, 0},
        Sequenza{"uno_scelta_riparte_il_passo", Sensori::Uno, "MEM", "Aggiungi", 1, 0, 0},
        Sequenza{"uno_lunga_attesa_continua", Sensori::Uno, "EWWWWWE", "Avanti", 1, 1, 0}),
    righe::perNome);

// The highlight goes round exactly the controls the model says act, in its order.
TEST(ScansioneOperativo, OrderComesFromTheModel)
{
    ConScansione s(Sensori::Due);
    s.muovi("E");
    for (const Esercizio::Controllo c : s.b.esercizio.controlliAttivi()) {
        EXPECT_EQ(s.b.tastoConFuoco(), static_cast<int>(c));
        s.muovi("S");
    }
    EXPECT_EQ(s.b.tastoConFuoco(), 0);
}

} // namespace
