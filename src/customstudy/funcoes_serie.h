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

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// A result series: for bars 1 to 10000 (position 0 unused) the text of the
// function's result, "" where the function did not reach the bar. It keeps
// the number each text reads as (NaN where it is empty) and writes the text
// when it is asked for: the text of a number depends only on its 15
// significant digits, which the number kept has.
//
// A series kept from an earlier run (a mean of the closes) is lent instead:
// `emprestado` holds it and `numero` stays empty, so no run copies it.
struct SerieTextos {
  std::vector<double> numero;
  std::shared_ptr<const std::vector<double>> emprestado;
  SerieTextos() = default;
  explicit SerieTextos(size_t n) : numero(n, std::numeric_limits<double>::quiet_NaN()) {}
  // The numbers the series reads as, its own or the lent ones.
  const std::vector<double>& Numeros() const { return emprestado ? *emprestado : numero; }
  std::string Texto(size_t i) const;
  size_t size() const { return Numeros().size(); }
};

struct MemoriaEstudoPers {
  std::vector<std::vector<double>> duplos;
  std::vector<std::vector<uint8_t>> bytes;

  // An array of n elements, all v, made from one given back when there is.
  std::vector<double> Duplos(size_t n, double v);
  // An array of n elements holding whatever the one given back held: for
  // an array whose every element is written before it is read.
  std::vector<double> DuplosPorEscrever(size_t n);
  std::vector<uint8_t> Bytes(size_t n);
  void Devolve(std::vector<double>& v);
  void Devolve(std::vector<uint8_t>& v);
};

// The value of an inner expression at bar k. Below bar 1 there is no bar:
// the value evaluated last in the same computation is taken again (0 before
// the first).
//
// An evaluator that computes each bar once keeps its values in the dense
// arrays here, so the functions read them without a call; the text way
// leaves them empty and answers every visit itself.
class ValorExpressao {
 public:
  virtual ~ValorExpressao() = default;
  double Valor(int k) {
    if (k >= 1 && k < static_cast<int>(estado_.size())) {
      if (estado_[k] == 0) Calcula(k);
      if (estado_[k] == 2) ultimoScript_ = k;
      avaliou_ = true;
      return ultimo_ = valores_[k];
    }
    return Outro(k);
  }

  // Bars de to ate are all held in the dense arrays: each is computed once,
  // at its first visit, and a later visit only reads it. A function may
  // then keep a sliding window up to date instead of visiting it again.
  bool Densa(int de, int ate) const {
    return de >= 1 && de <= ate && ate < static_cast<int>(estado_.size());
  }
  // The value of a bar where Densa holds, computed if it is not yet. The
  // read leaves no trace of a visit: Visitou then says which windows the
  // function took.
  double Le(int k) {
    if (estado_[k] == 0) Calcula(k);
    return valores_[k];
  }
  // The windows of `largura` bars ending at bars `primeira` to `ultima`
  // were taken: the last value and the last bar whose value came from a
  // script run become what visiting each of them, from its last bar back to
  // its first, would have left.
  void Visitou(int primeira, int ultima, int largura);

 protected:
  // Fills valores_[k] and estado_[k] (1 a number text, 2 a script run).
  virtual void Calcula(int k) { (void)k; }
  // Any bar the dense arrays do not hold.
  virtual double Outro(int k) = 0;

  std::vector<double> valores_;
  std::vector<uint8_t> estado_;  // 0 not yet computed
  double ultimo_ = 0;
  bool avaliou_ = false;
  int ultimoScript_ = 0;  // the last bar visited whose value came from a script run
};

// The expression evaluated as text, bar by bar: its names replaced by the
// bar's values (bar series, lines, variables; the date names too when
// `datas`), a number taken as it is, anything else run by the script host.
class ValorExpressaoTexto : public ValorExpressao {
 public:
  ValorExpressaoTexto(GraficoEstudoPers& g, std::string expressao, bool datas);
  // The text of bar k after the substitution, before any evaluation.
  std::string TextoNaBarra(int k) const;

 private:
  double Outro(int k) override;

  GraficoEstudoPers& g_;
  std::string expressao_;
  bool datas_;
  std::string ultimoTexto_;  // the text after the last evaluation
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

// Means into Dados and standard deviations into DesvPad; a null series is
// not written (the call uses only one of the two).
void CalcMMS(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos* Dados,
             SerieTextos* DesvPad);
void CalcMME(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados);
void CalcMaxMin(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, bool MMax,
                SerieTextos& Dados);
void CalcMAPMIP(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, bool MMax,
                SerieTextos& Dados);
void CalcPAS(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados);

}  // namespace qv
