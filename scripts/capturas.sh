#!/usr/bin/env bash
# Screenshots of the real program as a new user sees it, for docs/capturas:
# chart window 1 after the start (OFF - LINE in the launcher), after opening
# PETR4 from the "Ativo" box and after choosing "2 Graf Horizontal".
#
# Runs the built program under its own virtual display (Xvfb 1600x1000 with
# openbox) on a fresh program folder prepared as the run command prepares
# it, and drives it only with X input (xdotool). Usage:
#   scripts/capturas.sh [output folder]      (default docs/capturas)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bin="${QUORVEX_BUILD:-$raiz/build}/bin"
saida="$(mkdir -p "${1:-$raiz/docs/capturas}" && cd "${1:-$raiz/docs/capturas}" && pwd)"
for p in Xvfb openbox xdotool xwininfo import; do
  command -v "$p" >/dev/null || { echo "capturas.sh: falta $p" >&2; exit 1; }
done

tmp="$(mktemp -d)"
pids=()
encerra() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap encerra EXIT

export QUORVEX_HOME="$tmp/home" QUORVEX_SETTINGS="$tmp/config/settings.sqlite"
mkdir -p "$QUORVEX_HOME" "$(dirname "$QUORVEX_SETTINGS")"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# A display number no other server holds.
for n in $(seq 140 199); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$bin/cria_demo" >/dev/null || [ $? -eq 3 ]
"$bin/borvel" >"$tmp/borvel.log" 2>&1 &
pids+=($!)

# The window whose title matches, once it is there (its id on stdout).
janela() {
  local id
  for _ in $(seq 150); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "capturas.sh: nenhuma janela \"$1\"" >&2
  return 1
}

# The window's place on the screen, as "WxH+X+Y" (xwininfo's absolute
# corner: xdotool counts the window manager's title bar twice).
lugar() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {printf "%dx%d+%d+%d\n", w, h, x, y}'
}

# Waits until the window's picture stops changing, then saves it. The
# picture is taken from the screen, as the user sees it: a capture of the
# window alone leaves black where a floating window (the "iB" window) lies
# over it.
captura() {
  local id="$1" arquivo="$2" antes="" agora
  for _ in $(seq 20); do
    sleep 0.5
    agora="$(import -window root -crop "$(lugar "$id")" +repage ppm:- 2>/dev/null | md5sum)"
    [ "$agora" = "$antes" ] && break
    antes="$agora"
  done
  import -window root -crop "$(lugar "$id")" +repage "$arquivo"
  echo "$arquivo"
}

# Clicks at a point of a window (its own coordinates).
clica() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

lancador="$(janela '^Quorvex$')"
# OFF - LINE (Alt+F), again until the chart opens: the launcher takes no
# command during its first-start pause.
grafico=""
for _ in $(seq 30); do
  xdotool windowactivate --sync "$lancador" key --clearmodifiers alt+f 2>/dev/null || true
  for _ in $(seq 5); do
    grafico="$(xdotool search --onlyvisible --name '^IBOV \(D\)' 2>/dev/null | tail -1 || true)"
    [ -n "$grafico" ] && break 2
    sleep 0.2
  done
done
[ -n "$grafico" ] || { echo "capturas.sh: nenhuma janela \"^IBOV \\(D\\)\"" >&2; exit 1; }
captura "$grafico" "$saida/grafico_inicio.png"

# "Ativo": the box at the left of the first header row.
clica "$grafico" 90 32
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 60 "PETR4"
xdotool key Return
if janela '^PETR4 \(D\)' >/dev/null; then
  captura "$grafico" "$saida/grafico_petr4.png"
else
  echo "capturas.sh: PETR4 não abriu; segue com o gráfico mostrado" >&2
fi

# The pane layout box (third header row, under the button bar): its list,
# then the item by its first character.
caixa="${QUORVEX_CAIXA_PAINEIS:-855 98}"
clica "$grafico" ${caixa% *} ${caixa#* }
xdotool key 2 Return
captura "$grafico" "$saida/grafico_2graf_horizontal.png"
