#pragma once
// The options of the automatic analysis as its dialog (frmAuto, "Auto
// Análise - Funções") shows them, and the six option characters they make:
//   1  "A" automatic term, "3" to "7" the terms "Prazo 0" to "Prazo 4"
//   2-4 "1"/"0": Fibonacci, mirror projection, Fibonacci fan
//   5  triangles: "0" off, "T" all terms together, "1" to "5" one term
//   6  head-and-shoulders, as 5
#include <string>
#include <string_view>

namespace qv {

struct EscolhasAnalise {
  int prazoFibo = -1;           // -1 "Automático", 0 to 4 "Prazo 0" to "Prazo 4"
  bool fibonacci = true, espelho = true, leque = true;
  bool triangulo = true;
  int prazoTriangulo = 0;       // -1 "Todos Juntos", 0 to 4
  bool oco = true;
  int prazoOco = 0;
  int estiloTriangulo = 0;      // 0 "Simples", 1 "Borboleta", 2 "Denso"
};

std::string MontaConfigAnal(const EscolhasAnalise& e);
// The choices an options text holds, as the dialog loads them: an empty
// text keeps the design defaults; a first character not understood keeps
// the automatic term; positions 2 to 4 other than "1" (missing ones too)
// are off, and the mirror projection is off without the Fibonacci; a
// figure character below "1" (or missing) is off, "T" all terms, "1" to
// "5" one term, any other one on at the default term.
EscolhasAnalise EscolhasDoConfig(std::string_view ConfigAnal, int estiloTriangulo);
// The stored triangle style: "1" Borboleta, "2" Denso, anything else Simples.
int EstiloTrianguloDe(std::string_view armazenado);

}  // namespace qv
