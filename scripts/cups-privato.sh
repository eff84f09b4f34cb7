# Sourced by the scripts that run the real program: a private CUPS daemon, on a socket of its
# own, with cups-pdf queues whose pages land as PDF files (in cups-pdf's own output folder). The
# machine's printers are never touched. Needs root and cups-pdf; without them there is no
# printer at all, which a run then shows.
#
#   source scripts/schermo-privato.sh; source scripts/cups-privato.sh
#   avvia_cups FOLDER QUEUE [QUEUE...]   # the first queue is the default; sets cups_server
#   CUPS_SERVER="$cups_server" lp ...
#   ferma_cups                           # on the way out (the caller's EXIT trap)

cups_pid=""

ferma_cups() {
    [[ -z "$cups_pid" ]] || { kill "$cups_pid"; wait "$cups_pid"; } 2>/dev/null || true
    cups_pid=""
}

avvia_cups() {
    local c="$1" ppd="" gruppo=root p coda
    shift
    for p in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/cups/model/CUPS-PDF_opt.ppd \
             /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd /usr/share/cups/model/CUPS-PDF.ppd; do
        [[ -f "$p" ]] && { ppd="$p"; break; }
    done
    if [[ $(id -u) -ne 0 || -z "$ppd" || ! -x /usr/sbin/cupsd ]]; then
        echo "avviso: niente cupsd privato (serve root e cups-pdf): nessuna stampante" >&2
        return
    fi
    getent group lp >/dev/null && gruppo=lp
    mkdir -p "$c"/{etc/ppd,spool/tmp,cache,run,log}
    cat >"$c/etc/cups-files.conf" <<EOF
ServerRoot $c/etc
RequestRoot $c/spool
TempDir $c/spool/tmp
CacheDir $c/cache
StateDir $c/run
ErrorLog $c/log/error_log
AccessLog $c/log/access_log
PageLog $c/log/page_log
Printcap $c/run/printcap
User lp
Group $gruppo
SystemGroup root
FileDevice No
EOF
    cat >"$c/etc/cupsd.conf" <<EOF
Listen $c/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
DefaultPaperSize A4
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    /usr/sbin/cupsd -f -c "$c/etc/cupsd.conf" -s "$c/etc/cups-files.conf" >"$c/log/cupsd.out" 2>&1 &
    cups_pid=$!
    for _ in $(seq 100); do
        [[ -S "$c/cups.sock" ]] && CUPS_SERVER="$c/cups.sock" lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
    for coda in "$@"; do
        CUPS_SERVER="$c/cups.sock" lpadmin -p "$coda" -E -v cups-pdf:/ -P "$ppd" \
            2> >(grep -v 'drivers are deprecated' >&2)
    done
    CUPS_SERVER="$c/cups.sock" lpadmin -d "$1"
    cups_server="$c/cups.sock"
}
