#!/usr/bin/env bash
# The Windows setup program as a school gets it, tried under Wine in a fresh prefix on a private
# display, with the printers of a private CUPS daemon (Wine's spooler hands its jobs to CUPS):
#   - the silent setup installs into "Programmi", with its Start menu entries and its entry
#     among the installed programs;
#   - the installed program shows its pink start screen titled "BRISUOLA";
#   - the voice, which Windows's speech cannot give under Wine, says why;
#   - an exercise of the kind "insieme vuoto" is played to "E s a t t o";
#   - a draw worksheet saved with "Salva come PDF…" through Windows's own save dialog;
#   - a draw worksheet printed on a cups-pdf queue arrives as one job with "Nome e Cognome" as
#     text and its pictures; a class set of three as one job of three pages;
#   - on a queue that refuses jobs the teacher gets "Problema di stampa nella stampante
#     utilizzata.";
#   - board mode fills the screen;
#   - the uninstaller leaves no file of the program behind.
#
#   scripts/prova-windows.sh [OUTDIR]       default: build-windows/prova-windows/
#
# Run scripts/windows.sh first: it makes the setup program. Needs root (for cups-pdf). One line
# per check; exit status 1 if one fails. OUTDIR keeps the pictures, the printed pages and logs.
set -euo pipefail
cd "$(dirname "$0")/.."

uscita=$(realpath -m "${1:-build-windows/prova-windows}")
setup=$(ls build-windows/Tandorino-*-setup.exe 2>/dev/null | head -1)
[[ -n "$setup" ]] || { echo "manca il programma di installazione: prima scripts/windows.sh" >&2; exit 2; }
setup=$(realpath "$setup")
mkdir -p "$uscita"
rm -f "$uscita"/*.png "$uscita"/*.pdf "$uscita"/*.log

scripts/dipendenze.sh wine wine64 xdotool x11-utils imagemagick tesseract-ocr poppler-utils \
    printer-driver-cups-pdf

tmp=$(mktemp -d /tmp/prova-windows.XXXXXX)
chmod 755 "$tmp" # the CUPS filters run as lp
source scripts/schermo-privato.sh
source scripts/cups-privato.sh
export WINEPREFIX="$tmp/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
termina() {
    termina_processi
    wineserver -k 2>/dev/null || true
    ferma_cups
    rm -rf "$tmp"
}
trap termina EXIT

esito=0
bene() { printf 'ok    %s\n' "$1"; }
male() { printf 'MALE  %s\n' "$1"; esito=1; }
verifica() { # description command...
    local d="$1"; shift
    if "$@"; then bene "$d"; else male "$d"; fi
}

# ---- Printers, Wine, the display ----
avvia_cups "$tmp/cups" Ufficio Rifiuta
export CUPS_SERVER="$cups_server"
cupsreject -r "coda chiusa per la prova" Rifiuta
# cups-pdf writes into the job owner's folder, as its configuration names it.
cartella_pdf=$(sed -n 's/^Out *//p' /etc/cups/cups-pdf.conf | tail -1)
cartella_pdf=${cartella_pdf//\$\{HOME\}/$HOME}
mkdir -p "$cartella_pdf"

# Wine links the prefix's Documents to the home folder: a home of the run's own, so what the
# program saves stays in the run.
mkdir -p "$tmp/casa"
export HOME="$tmp/casa"
# The prefix is made with the display already there: Wine's desktop belongs to it from the start.
avvia_schermo 1920 1080 "$tmp"
xdotool mousemove 1919 1079
wineboot -i >"$uscita/wineboot.log" 2>&1
# Windows has Arial; Wine has not, and Liberation Sans has its metrics.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1

# ---- The silent setup ----
wine "$setup" /S >"$uscita/setup.log" 2>&1
programmi="$WINEPREFIX/drive_c/Program Files/Tandorino"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tandorino"
verifica "installato in Programmi" test -f "$programmi/tandorino.exe" -a -f "$programmi/uninstall.exe"
verifica "voci del menu Start" test -f "$menu/Tandorino.lnk" -a -f "$menu/Tandorino a schermo intero.lnk" \
    -a -f "$menu/Tandorino con voce.lnk" -a -f "$menu/Tandorino con sensore.lnk"
chiave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tandorino'
wine reg query "$chiave" >"$uscita/registro.log" 2>&1 || true
verifica "tra i programmi installati" grep -q 'UninstallString.*uninstall.exe' "$uscita/registro.log"

# ---- The program on the private display ----
avvia() { # log name, arguments
    local nome="$1"; shift
    (cd "$programmi" && wine tandorino.exe "$@" >"$uscita/$nome.log" 2>&1) &
    processi+=($!)
}
scatta() { # name
    xdotool mousemove 1919 1079
    quieta
    convert "$tmp/ora.ppm" -strip "$uscita/$1.png"
}

avvia programma
inizio=$(finestra '^BRISUOLA$') || true
if [[ -n "$inizio" ]]; then
    quieta
    barra=$(altezza_barra "$inizio")
    fattore=1
    scatta 01-inizio
    rosa=$(convert "$tmp/ora.ppm" -crop 1x1+960+600 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
    verifica "schermata iniziale rosa, \"BRISUOLA\"" test "$rosa" != "#000000"

    # The voice: Windows's own speech, which Wine has no voice for; the entry greys and the
    # reason has an entry of its own.
    clicca_menu "$inizio" 155 # Voce
    tasto Down; tasto Return # Leggi ad alta voce
    sleep 2
    clicca_menu "$inizio" 155
    scatta 01b-voce
    # Windows's style lets the highlight rest on a grey entry too: two steps down.
    tasto Down; tasto Down; tasto Return # Perché la voce non funziona?
    sleep 1 # the menu, a window of the same name, goes first
    m=$(finestra '^Tandorino$') || true
    if [[ -n "$m" ]]; then
        scatta 01c-voce-perche
        geometria "$m"
        convert "$tmp/ora.ppm" -crop "${W}x${H}+$X+$Y" -resize 300% "$tmp/voce.png"
        testo=$(tesseract "$tmp/voce.png" - 2>/dev/null | tr '\n' ' ')
        verifica "voce: \"$testo\"" grep -q "sintesi vocale di Windows" <<<"$testo"
        tasto Return
        aspetta_chiusura '^Tandorino$'
    else
        male "voce: nessun motivo"
    fi
else
    male "schermata iniziale \"BRISUOLA\""
fi

# Design sizes of the forms, in twips, and the places clicked.
inizio_l=11910; inizio_a=8280
operativo_l=11910; operativo_a=8580
scheda_vuoto_a=8430

# The first set's pictures: its slots that hold something other than the pink background.
conta_primo_insieme() { # window
    local n=0 x y colonna riga dev
    local -a sx=(300 1140 1950 2790 3630 300 1140 1950 2790 3630 300 1110 1920 2760 3600)
    local -a sy=(270 270 270 270 270 1170 1170 1170 1170 1170 2010 2010 2010 2010 2010)
    geometria "$1"
    for i in $(seq 0 14); do
        read -r x y < <(awk -v X="$X" -v Y="$Y" -v W="$W" -v H="$H" -v tx="$((570 + sx[i] + 150))" \
            -v ty="$((1020 + sy[i] + 150))" -v l="$operativo_l" -v a="$operativo_a" \
            'BEGIN { printf "%d %d\n", X + W * tx / l, Y + H * ty / a }')
        dev=$(convert "$tmp/ora.ppm" -crop "24x24+$x+$y" -colorspace gray -format '%[fx:standard_deviation*1000]' info:)
        [[ ${dev%.*} -gt 20 ]] && n=$((n + 1))
    done
    echo "$n"
}
verdetto() { # window -> the words OCR reads in the verdict's place
    geometria "$1"
    local x y w h
    read -r x y w h < <(awk -v X="$X" -v Y="$Y" -v W="$W" -v H="$H" -v l="$operativo_l" -v a="$operativo_a" \
        'BEGIN { printf "%d %d %d %d\n", X + W * 270 / l, Y + H * 4830 / a, W * 5055 / l, H * 975 / a }')
    convert "$tmp/ora.ppm" -crop "${w}x${h}+$x+$y" -colorspace gray -threshold 60% "$tmp/verdetto.png"
    tesseract "$tmp/verdetto.png" - --psm 7 2>/dev/null | tr -d ' \n'
}

if [[ -n "${inizio:-}" ]]; then
    clicca_modulo "$inizio" "$inizio_l" "$inizio_a" "$barra" 8910 3052 # insieme vuoto
    op=$(finestra "^Costruisci l'insieme equipotente") || true
    if [[ -n "$op" ]]; then
        quieta
        n=$(conta_primo_insieme "$op")
        for _ in $(seq "$n"); do clicca_modulo "$op" "$operativo_l" "$operativo_a" 0 6787 5565; done
        clicca_modulo "$op" "$operativo_l" "$operativo_a" 0 6802 6600 # VERIFICA
        scatta 02-esercizio-esatto
        parole=$(verdetto "$op")
        verifica "esercizio giocato: $n elementi, \"$parole\"" test "$parole" = "Esatto"
        clicca_modulo "$op" "$operativo_l" "$operativo_a" 0 8152 7665 # ESCI
        aspetta_chiusura "^Costruisci l'insieme equipotente"
    else
        male "modulo dell'esercizio"
    fi
fi

# A draw worksheet with its four exercises, printed on the current printer; then the printer
# dialog's choice of the refusing queue, and the message.
# The jobs of this run: cups-pdf names its files by job number, which a new daemon starts again,
# so a page counts by its time, not by its name.
segna() { sleep 1; touch "$tmp/segno"; }
nuovi_pdf() { find "$cartella_pdf" -name '*.pdf' -newer "$tmp/segno" 2>/dev/null; }
aspetta_pdf() {
    for _ in $(seq 150); do
        [[ -n "$(nuovi_pdf)" ]] && { sleep 0.5; return 0; }
        sleep 0.2
    done
    return 1
}
if [[ -n "${inizio:-}" ]]; then
    clicca_menu "$inizio" 40 # Stampa schede
    sleep 0.5; tasto Down; tasto Return
    s=$(finestra '^VISUALIZZAZIONE SCHEDA') || true
    if [[ -n "$s" ]]; then
        quieta
        for y in 2722 3412 4117; do clicca_modulo "$s" "$inizio_l" "$scheda_vuoto_a" "$barra" 10732 "$y"; done
        scatta 03-scheda
        segna
        clicca_modulo "$s" "$inizio_l" "$scheda_vuoto_a" "$barra" 10747 6247 # STAMPA
        if aspetta_pdf; then
            pdf=$(nuovi_pdf | head -1); cp "$pdf" "$uscita/scheda-stampata.pdf"
            pdftoppm -r 75 -png -singlefile "$pdf" "$uscita/04-pagina-stampata"
            verifica "scheda stampata: \"Nome e Cognome\" come testo" \
                grep -q "Nome e Cognome" <(pdftotext "$pdf" -)
            verifica "scheda stampata: un lavoro di una pagina con le figure" \
                test "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 1 -a "$(pdfimages -list "$pdf" | tail -n +3 | wc -l)" -gt 8
        else
            male "scheda stampata: nessun PDF nella coda Ufficio"
        fi
        scatta 05-dopo-stampa

        # "Salva come PDF…": Windows's own save dialog, its suggestion taken as it is.
        clicca_menu "$s" 200
        d=$(finestra '^Salva la scheda come PDF') || true
        if [[ -n "$d" ]]; then
            quieta
            scatta 05b-salva-come-pdf
            tasto Return
            aspetta_chiusura '^Salva la scheda come PDF'
            salvato=""
            for _ in $(seq 50); do
                # Wine's Documents may be a link to this machine's home.
                salvato=$(find -L "$WINEPREFIX/drive_c/users" -maxdepth 3 -name 'scheda-disegna-*.pdf' 2>/dev/null | head -1)
                [[ -n "$salvato" ]] && break
                sleep 0.2
            done
            if [[ -n "$salvato" ]]; then
                cp "$salvato" "$uscita/scheda-salvata.pdf"
                pdftoppm -r 75 -png -singlefile "$salvato" "$uscita/05c-pagina-salvata"
                verifica "salvata come PDF in ${salvato#$WINEPREFIX/drive_c/}" \
                    grep -q "Nome e Cognome" <(pdftotext "$salvato" -)
            else
                male "salvata come PDF: nessun file"
            fi
        else
            male "finestra \"Salva la scheda come PDF\""
        fi

        # A class set of three, as one job.
        segna
        clicca_menu "$s" 330 # Schede per la classe…
        d=$(finestra '^Schede per la classe') || true
        if [[ -n "$d" ]]; then
            tasto ctrl+a; xdotool type 3; tasto Return
            if aspetta_pdf; then
                pdf=$(nuovi_pdf | head -1); cp "$pdf" "$uscita/serie-stampata.pdf"
                verifica "serie di 3 schede: un lavoro di 3 pagine" \
                    test "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 3
            else
                male "serie di schede: nessun PDF nella coda Ufficio"
            fi
        else
            male "finestra \"Schede per la classe…\""
        fi

        # The printer dialog: the queue that refuses jobs, then STAMPA.
        clicca_menu "$s" 40 # Seleziona stampante
        st=$(finestra '^Form1$') || true
        if [[ -n "$st" ]]; then
            # The printers' list, in the system's order, shows the first (the refusing queue)
            # without choosing it: a choice is a move in the list.
            clicca_modulo "$st" 6060 5460 0 2928 2568
            tasto Down; sleep 0.5; tasto Up; sleep 0.5
            scatta 06-stampante-rifiuta
            clicca_modulo "$st" 6060 5460 0 2712 4512 # C H I U D I
            aspetta_chiusura '^Form1$'
            segna
            clicca_modulo "$s" "$inizio_l" "$scheda_vuoto_a" "$barra" 10747 6247 # STAMPA
            m=$(finestra '^Tandorino$') || true
            if [[ -n "$m" ]]; then
                scatta 07-messaggio-stampa
                geometria "$m"
                # Enlarged: the message's small letters are read better.
                convert "$tmp/ora.ppm" -crop "${W}x${H}+$X+$Y" -resize 300% "$tmp/messaggio.png"
                testo=$(tesseract "$tmp/messaggio.png" - 2>/dev/null | tr '\n' ' ')
                verifica "stampante che rifiuta: \"$testo\"" grep -q "Problema di stampa nella stampante utilizzata" <<<"$testo"
                tasto Return
                aspetta_chiusura '^Tandorino$'
            else
                male "stampante che rifiuta: nessun messaggio"
            fi
            verifica "stampante che rifiuta: niente nella coda" test -z "$(nuovi_pdf)"
        else
            male "finestra della stampante"
        fi
        clicca_modulo "$s" "$inizio_l" "$scheda_vuoto_a" "$barra" 10732 6982 # ESCI
        aspetta_chiusura '^VISUALIZZAZIONE SCHEDA'
    else
        male "modulo della scheda"
    fi
    clicca_modulo "$inizio" "$inizio_l" "$inizio_a" "$barra" 8917 5902 # E S C I
    aspetta_chiusura '^BRISUOLA$'
fi
wineserver -k 2>/dev/null || true # whatever the program left running

# ---- Board mode ----
avvia lavagna --schermo-intero
lavagna=$(finestra '^BRISUOLA$') || true
if [[ -n "$lavagna" ]]; then
    quieta
    scatta 08-lavagna
    geometria "$lavagna"
    verifica "a schermo intero: ${W}x${H}" test "$W" = 1920 -a "$H" = 1080
else
    male "a schermo intero: nessuna finestra"
fi
wineserver -k 2>/dev/null || true

# ---- The uninstaller ----
wine "$programmi/uninstall.exe" /S >"$uscita/disinstalla.log" 2>&1 || true
# It runs from a copy of itself, so the call returns before it has finished.
for _ in $(seq 150); do [[ -e "$programmi" ]] || break; sleep 0.2; done
rimasti=$( (find "$programmi" -type f 2>/dev/null || true) | wc -l)
verifica "disinstallato: nessun file rimasto ($rimasti)" test "$rimasti" = 0 -a ! -e "$menu"
wine reg query "$chiave" >/dev/null 2>&1 && male "chiave di disinstallazione rimasta" || bene "chiave di disinstallazione tolta"

echo "Immagini e pagine in $uscita"
exit "$esito"
