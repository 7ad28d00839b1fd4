#!/usr/bin/env python3
"""Fails when a scenario (or a module the scenarios share) sleeps for a fixed
time: a scenario waits on a condition it can see (quorvex_e2e.espera and the
helpers built on it), so that it neither breaks under load nor idles without
it. Only the harness itself polls, inside its wait loops.

    verifica_esperas.py <folder of the suite>
"""
import ast
import glob
import os
import sys

# The harness and the runner: their short sleeps are the poll interval of a
# wait-until loop.
HARNESS = {"quorvex_e2e.py", "executa.py", "verifica_esperas.py"}


def pausas(caminho):
    """(line, text) of each call to a sleep in the file."""
    with open(caminho, encoding="utf-8") as f:
        fonte = f.read()
    achadas = []
    for no in ast.walk(ast.parse(fonte, caminho)):
        if not isinstance(no, ast.Call):
            continue
        f = no.func
        nome = f.attr if isinstance(f, ast.Attribute) else f.id if isinstance(f, ast.Name) else ""
        if nome in ("sleep", "usleep"):
            achadas.append((no.lineno, ast.get_source_segment(fonte, no)))
        # A sleep run as a command ("sleep", "1") or through xdotool.
        for arg in no.args:
            if isinstance(arg, (ast.List, ast.Tuple)) and arg.elts and isinstance(arg.elts[0], ast.Constant) \
                    and arg.elts[0].value == "sleep":
                achadas.append((no.lineno, ast.get_source_segment(fonte, no)))
        if nome in ("xdotool",) and no.args and isinstance(no.args[0], ast.Constant) and no.args[0].value == "sleep":
            achadas.append((no.lineno, ast.get_source_segment(fonte, no)))
    return achadas


def main():
    pasta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    arquivos = sorted(glob.glob(os.path.join(pasta, "*.py")) + glob.glob(os.path.join(pasta, "cenarios", "*.py")))
    falhas = []
    for caminho in arquivos:
        if os.path.basename(caminho) in HARNESS and os.path.dirname(caminho) == pasta:
            continue
        for linha, texto in pausas(caminho):
            falhas.append(f"{os.path.relpath(caminho, pasta)}:{linha}: {texto}")
    if falhas:
        print("pausas fixas nos cenários (esperem por uma condição com espera(...)):")
        print("\n".join(falhas))
        return 1
    print(f"{len(arquivos)} arquivos sem pausas fixas")
    return 0


if __name__ == "__main__":
    sys.exit(main())
