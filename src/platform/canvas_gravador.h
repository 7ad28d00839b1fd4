#pragma once
// A canvas that records every drawing and state call as one text line, for
// tests of painters: they compare the list of calls instead of pixels.
//
// Line format: the method name and its arguments in parentheses, separated
// by "," with no blanks:
//   numbers    fixed 4 decimals with trailing zeros removed ("22.5", "-1",
//              "0.3333"); "nan", "inf", "-inf" for non-finite values
//   colours    "&H" and six hex digits of 0x00BBGGRR ("&H0000FF" is red);
//              eight digits for a system colour ("&H8000000F")
//   text       in double quotes, a quote inside doubled ("a""b"); a
//              backslash, line break, carriage return and tab written as
//              \\, \n, \r and \t, other control characters as \xHH, so
//              every call stays on one line
//   flags      "B" / "BF" for Caixa, "1" / "0" for the font flags
//   styles     the enumerator name ("Pontilhado", "CruzDiagonal")
// Examples: Linha(0,10,100,10,&H000000)  DefineEscala(-1,111,101,-121)
//           Caixa(0,0,5,5,&HFF0000,BF)   Imprime("12,50")
// A call is recorded as made, before the state rules run: a refused value
// is still recorded. Convenience calls are recorded as the call they make
// (CaixaTamanho as Caixa, DefinePontoAtual as its two setters,
// DefineEscalaCantos as DefineEscala). Queries (sizes, conversions,
// getters) are not recorded.
//
// Text sizes use MetricaFixa unless DefineMetrica sets another measure, so
// recorded painters give the same coordinates on every machine.
#include <string>
#include <vector>

#include "platform/canvas_estado.h"

namespace qv {

class CanvasGravador : public CanvasEstado {
 public:
  explicit CanvasGravador(int larguraPixels = 1000, int alturaPixels = 600)
      : CanvasEstado(larguraPixels, alturaPixels) {}

  const std::vector<std::string>& Chamadas() const { return chamadas_; }
  // Every call, one per line, each line ended by "\n".
  std::string Texto() const;
  void ApagaChamadas() { chamadas_.clear(); }

  void DefineEscala(double esquerda, double topo, double largura, double altura) override;
  void Limpa() override;
  void Linha(double x1, double y1, double x2, double y2) override;
  void Linha(double x1, double y1, double x2, double y2, Cor cor) override;
  void Caixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) override;
  void Circulo(double x, double y, double raio, Cor cor, double aspecto = 1.0) override;
  void Ponto(double x, double y, Cor cor) override;
  void Imprime(std::string_view textoUtf8) override;

  void DefineCorCaneta(Cor cor) override;
  void DefineCorFundo(Cor cor) override;
  void DefineLarguraTraco(int pixels) override;
  void DefineEstiloTraco(EstiloLinha estilo) override;
  void DefineCorPreenchimento(Cor cor) override;
  void DefineEstiloPreench(EstiloPreenchimento estilo) override;
  void DefineFonte(const Fonte& fonte) override;
  void DefineNomeFonte(std::string_view nome) override;
  void DefineTamanhoFonte(double pontos) override;
  void DefineNegrito(bool negrito) override;
  void DefineItalico(bool italico) override;
  void DefineSublinhado(bool sublinhado) override;
  void DefinePontoAtualX(double x) override;
  void DefinePontoAtualY(double y) override;

 private:
  std::vector<std::string> chamadas_;
};

// The recorder's formats, for tests that build expected lines.
std::string NumeroGravado(double valor);
std::string CorGravada(Cor cor);
std::string TextoGravado(std::string_view texto);
const char* NomeEstilo(EstiloLinha estilo);
const char* NomeEstilo(EstiloPreenchimento estilo);

}  // namespace qv
