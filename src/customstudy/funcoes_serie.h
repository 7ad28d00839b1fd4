#pragma once
// The built-in series functions of the formula language: simple moving
// average and standard deviation (MMS, DVS), exponential average (MME),
// highest and lowest value (MAX, MIN), bars back to them (MAP, MIP) and the
// value a number of bars back (PAS), each computed once per run over the
// bars from the study's start (less the warm-up and the period) to the last
// visible bar, into a series of texts rounded to 6 decimals.
//
// The functions read their inner expression through ValorExpressao, which
// gives the expression's value at a bar. They visit the bars in a fixed
// order, window by window, and sum in that order; an evaluator may compute
// each bar once and answer from memory, provided it answers the same values.
#include "customstudy/grafico_estudo_pers.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

// A result series: texts for bars 1 to 10000 (position 0 unused), "" where
// the function did not reach the bar.
using SerieTextos = std::vector<std::string>;

// The value of an inner expression at bar k. Below bar 1 there is no bar:
// the value evaluated last in the same computation is taken again (0 before
// the first).
class ValorExpressao {
 public:
  virtual ~ValorExpressao() = default;
  virtual double Valor(int k) = 0;
};

// The expression evaluated as text, bar by bar: its names replaced by the
// bar's values (bar series, lines, variables; the date names too when
// `datas`), a number taken as it is, anything else run by the script host.
class ValorExpressaoTexto : public ValorExpressao {
 public:
  ValorExpressaoTexto(GraficoEstudoPers& g, std::string expressao, bool datas);
  double Valor(int k) override;
  // The text of bar k after the substitution, before any evaluation.
  std::string TextoNaBarra(int k) const;

 private:
  GraficoEstudoPers& g_;
  std::string expressao_;
  bool datas_;
  std::string ultimo_;  // the text after the last evaluation
  bool avaliou_ = false;
};

// The value of an evaluated (or read) text, as the engine keeps it: a
// number text is read; any other text goes to the script host (wrapped in a
// function when it holds "Func") and its result is written as text and read
// back. `texto` becomes that number text.
double AvaliaTextoExpressao(GraficoEstudoPers& g, std::string& texto);

// The warm-up: the largest of 0 and the study variables, or 0 when the
// first visible bar minus it is below 1.
double MaiorVariavel(const GraficoEstudoPers& g);

// First bar of a function's range: the study's start less the warm-up and
// the period, halves to even.
int InicioFaixa(const GraficoEstudoPers& g, int periodo);

void CalcMMS(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados,
             SerieTextos& DesvPad);
void CalcMME(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados);
void CalcMaxMin(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, bool MMax,
                SerieTextos& Dados);
void CalcMAPMIP(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, bool MMax,
                SerieTextos& Dados);
void CalcPAS(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados);

}  // namespace qv
