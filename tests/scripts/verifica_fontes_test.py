#!/usr/bin/env python3
"""The source checks (scripts/verifica_fontes.py) on small trees of their own:
each case writes a few files, runs one check and expects it to pass or fail,
and when it fails, to name what it found."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "verifica_fontes.py")


def funcao_exata(nome, linhas):
    """A function of exactly `linhas` lines, from its opening line to its closing brace."""
    corpo = "".join(f"  x += {k};\n" for k in range(linhas - 3))
    return f"int {nome}(int x) {{\n{corpo}  return x;\n}}\n"


class VerificaFontes(unittest.TestCase):
    def roda(self, verificacao, arquivos, extra=()):
        with tempfile.TemporaryDirectory() as raiz:
            for caminho, texto in arquivos.items():
                completo = os.path.join(raiz, caminho)
                os.makedirs(os.path.dirname(completo), exist_ok=True)
                with open(completo, "w", encoding="utf-8") as f:
                    f.write(texto)
            r = subprocess.run([sys.executable, SCRIPT, "--raiz", raiz, *extra, verificacao],
                               capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_tipos(self):
        casos = [
            ("enum e struct de um nome", {
                "a/canvas.h": "namespace qv {\nenum class EstiloLinha { Solido, Tracejado };\n}\n",
                "b/estilos.h": "#pragma once\nnamespace qv {\nstruct EstiloLinha {\n  int cor;\n};\n}  // namespace qv\n",
            }, "qv::EstiloLinha"),
            ("alias e classe", {
                "a/a.h": "namespace qv {\nusing Precos = std::vector<double>;\n}\n",
                "b/b.cpp": "namespace qv {\nclass Precos final : public Base<int> {\n public:\n  int n;\n};\n}\n",
            }, "qv::Precos"),
            ("namespace aninhado", {
                "a/a.h": "namespace qv::figuras {\nstruct Ponto { int x; };\n}\n",
                "b/b.h": "namespace qv {\nnamespace figuras {\ntemplate <typename T = int>\nstruct Ponto { T x; };\n}\n}\n",
            }, "qv::figuras::Ponto"),
            ("classe aninhada definida fora", {
                "a/a.cpp": "namespace qv {\nstruct Janela::Estado { int n; };\n}\n",
                "b/b.cpp": "namespace qv {\nstruct Janela::Estado { int m; };\n}\n",
            }, "qv::Janela::Estado"),
            ("nomes que não se repetem", {
                # File-local types, nested types of different classes, forward
                # declarations, types outside qv, strings and comments.
                "a/a.cpp": "namespace qv {\nnamespace {\nstruct Linha { int a; };\n}\nstruct A::Estado { int n; };\n"
                           "struct Barra;\nconst char* t = \"struct Barra { int x; };\";\n}\nstruct Barra { int q; };\n",
                "b/b.cpp": "namespace qv {\nnamespace {\nstruct Linha { int b; };\n}  // namespace\n"
                           "struct B::Estado { int m; };\n// struct Barra { };\nclass Janela {\n  struct Linha { };\n"
                           " public slots:\n  void f() { struct Barra { } b; }\n};\nstruct Barra { int x; };\n}\n",
            }, None),
        ]
        for nome, arquivos, repetido in casos:
            with self.subTest(nome):
                codigo, saida = self.roda("tipos", arquivos)
                if repetido:
                    self.assertEqual(codigo, 1, saida)
                    self.assertIn(f"  {repetido}: ", saida)
                else:
                    self.assertEqual(codigo, 0, saida)

    def test_camadas(self):
        ordem = "add_subdirectory(platform)\nadd_subdirectory(chart)\nadd_subdirectory(strategy)\n"
        alto = "namespace qv {\nstruct Caixa { int n; };\nstruct EstadoAluguel;\nstruct Robo { int n; };\n}\n"
        casos = [
            ("um tipo de cima declarado adiante", {
                "chart/a.h": "namespace qv {\nstruct Robo;\nvoid F(const Robo& r);\n}\n",
            }, "chart/a.h:2: Robo (strategy)"),
            ("um tipo de cima num modelo", {
                "chart/a.cpp": "namespace qv {\nstd::vector<qv::Caixa> v;\n}\n",
            }, "chart/a.cpp:2: Caixa (strategy)"),
            ("a mesma grafia como membro, função, variável ou enumerador", {
                "chart/a.h": "namespace qv {\nstruct L {\n  std::string Papel, Caixa;\n  int Robo;\n  void Caixa2();\n};\n"
                             "enum class K { Robo, Caixa };\nint f(L& l) { return l.Robo + Janela::Caixa(); }\n"
                             "const char* t = \"Robo x;\"; // Caixa c;\n}\n",
            }, None),
            ("um tipo que uma pasta de baixo também define", {
                "platform/p.h": "namespace qv {\nnamespace x {\nstruct Caixa { };\n}\n}\n",
                "chart/a.h": "namespace qv {\nRobo2 r;\n}\n",
            }, None),
            ("pasta de cima nomeando a de baixo", {
                "chart/c.h": "namespace qv {\nstruct Grafico { };\n}\n",
                "strategy/s.h": "namespace qv {\nGrafico g;\n}\n",
            }, None),
        ]
        for nome, arquivos, achado in casos:
            with self.subTest(nome):
                codigo, saida = self.roda("camadas", {"CMakeLists.txt": ordem, "strategy/alto.h": alto, **arquivos})
                if achado:
                    self.assertEqual(codigo, 1, saida)
                    self.assertIn(f"  {achado}", saida)
                else:
                    self.assertEqual(codigo, 0, saida)

    def test_camadas_lista_de_pendentes(self):
        ordem = "add_subdirectory(chart)\nadd_subdirectory(strategy)\n"
        alto = "namespace qv {\nstruct EstadoAluguel { int n; };\n}\n"
        # A listed name found in its file is pending; gone from the file,
        # the entry must go too. An entry of a file outside the tree says
        # nothing.
        lista = ["--pendente", "chart/s.h:EstadoAluguel", "--pendente", "chart/outro.h:Robo"]
        codigo, saida = self.roda("camadas", {"CMakeLists.txt": ordem, "strategy/a.h": alto,
                                              "chart/s.h": "namespace qv {\nstruct EstadoAluguel;\n}\n"}, lista)
        self.assertEqual(codigo, 0, saida)
        codigo, saida = self.roda("camadas", {"CMakeLists.txt": ordem, "strategy/a.h": alto,
                                              "chart/s.h": "namespace qv {\n}\n"}, lista)
        self.assertEqual(codigo, 1, saida)
        self.assertIn("tire de PENDENTES_CAMADAS: chart/s.h:EstadoAluguel", saida)

    def test_funcoes(self):
        casos = [
            ("151 linhas", {"a/a.cpp": "namespace qv {\n" + funcao_exata("Longa", 151) + "}\n"}, "Longa"),
            ("150 linhas", {"a/a.cpp": "namespace qv {\n" + funcao_exata("NoLimite", 150) + "}\n"}, None),
            ("construtor com inicializadores entre chaves", {
                "a/a.cpp": "Janela::Janela(int a, QWidget* pai)\n    : QDialog(pai), a_{a}, b_(std::vector<int>{1, 2}) {\n"
                           + "".join(f"  f({k});\n" for k in range(150)) + "}\n",
            }, "Janela::Janela"),
            ("métodos numa classe", {
                "a/a.h": "namespace qv {\nclass Janela {\n public:\n  int Curta() const { return 1; }\n"
                         "  int Longa() const noexcept {\n" + "".join(f"    g({k});\n" for k in range(150)) + "  }\n};\n}\n",
            }, "Longa"),
            ("tabelas e lambdas não são funções", {
                "a/a.cpp": "namespace qv {\nconst int tabela[] = {\n" + "".join(f"  {k},\n" for k in range(200))
                           + "};\nconst auto f = [](int x) {\n" + "".join(f"  x += {k};\n" for k in range(200))
                           + "  return x;\n};\nbool operator==(const A& a, const A& b) { return a.x == b.x; }\n}\n",
            }, None),
            ("arquivo isento", {"menus/frm_menus.cpp": funcao_exata("Longa", 200)}, None),
        ]
        for nome, arquivos, longa in casos:
            with self.subTest(nome):
                codigo, saida = self.roda("funcoes", arquivos)
                if longa:
                    self.assertEqual(codigo, 1, saida)
                    self.assertRegex(saida, rf"\n  \d+ linhas: {longa} \(")
                else:
                    self.assertEqual(codigo, 0, saida)


if __name__ == "__main__":
    unittest.main()
