#include "customstudy/runner/regras.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "customstudy/runner/bytes_dos_bits.h"
#include "customstudy/textos_formula.h"
#include "platform/textos.h"

namespace qv {
namespace {

// "Linha 1" to "Linha 4": the line's index; -1 for any other text.
int IndiceLinha(std::string_view texto) {
  if (texto.size() == 7 && texto.substr(0, 6) == "Linha " && texto[6] >= '1' && texto[6] <= '4') {
    return texto[6] - '1';
  }
  return -1;
}

double ValorLinha(const ExecucaoEstudoPers& e, std::string_view texto, int barra) {
  const int k = IndiceLinha(texto);
  return k < 0 ? 0.0 : e.L[k].Valor(barra);
}

bool PainelAuxiliar(int painel) { return painel >= 0 && painel <= 2; }

double ValorComparado(const ExecucaoEstudoPers& e, const ClausulaRegra& c, int barra, int painel) {
  const std::string_view operando = c.cboLinhasSCV;
  if (IndiceLinha(operando) >= 0) return ValorLinha(e, operando, barra);
  if (operando == "Linha SC") return PainelAuxiliar(painel) ? e.SCPainel : 0.0;
  if (operando == "Linha SV") return PainelAuxiliar(painel) ? e.SVPainel : 0.0;
  if (operando == "Linha Zero") return LeValor(e.LZEstudo).value_or(0.0);
  if (operando == "Número") return c.txtNum;
  return 0.0;
}

using Operador = RegrasProntas::Operador;

Operador OperadorDaClausula(const ClausulaRegra& c) {
  const std::string_view op = AparaEspacos(std::string_view(c.cboOperador).substr(0, 2));
  if (op == ">") return Operador::Maior;
  if (op == ">=") return Operador::MaiorIgual;
  if (op == "=") return Operador::Igual;
  if (op == "<") return Operador::Menor;
  if (op == "<=") return Operador::MenorIgual;
  if (op == "<>") return Operador::Diferente;
  return Operador::Nenhum;
}

bool Compara(Operador op, double esq, double dir) {
  switch (op) {
    case Operador::Maior: return esq > dir;
    case Operador::MaiorIgual: return esq >= dir;
    case Operador::Igual: return esq == dir;
    case Operador::Menor: return esq < dir;
    case Operador::MenorIgual: return esq <= dir;
    case Operador::Diferente: return esq != dir;
    case Operador::Nenhum: break;
  }
  return false;
}

// Bar `barra` comes before the line has its bars: a clause reading it holds
// nothing. A line that waits for no bar keeps every reading as it was.
int PrimeiraBarraLida(const ExecucaoEstudoPers& e, int linha) {
  if (linha < 0) return 0;
  const int b = e.PrimeiraBarra[static_cast<size_t>(linha)];
  return b > 1 ? b : std::numeric_limits<int>::min();
}

bool AntesDaLinha(const ExecucaoEstudoPers& e, int linha, int barra) { return barra < PrimeiraBarraLida(e, linha); }

bool TestaClausula(const ClausulaRegra& c, int barra, int painel, const ExecucaoEstudoPers& e) {
  if (c.cboLinhas.empty()) return false;
  if (AntesDaLinha(e, IndiceLinha(c.cboLinhas), barra) || AntesDaLinha(e, IndiceLinha(c.cboLinhasSCV), barra))
    return false;
  const double esq = ValorLinha(e, c.cboLinhas, barra);
  const double dir = ValorComparado(e, c, barra, painel);
  return Compara(OperadorDaClausula(c), esq, dir);
}

// The arrow value of the bar as the signal price; a text that reads as no
// number becomes 0 in the series first.
double PrecoDaFlecha(ExecucaoEstudoPers& e, int barra) {
  SerieEstudo& f = e.Flecha;
  if (barra < 0 || barra >= f.Tamanho()) return 0;
  if (f.e[static_cast<size_t>(barra)] == EstadoValor::Texto) f.Define(barra, 0);
  return f.v[static_cast<size_t>(barra)];  // 0 where it holds no number
}

// The highest-numbered line with a colour; -1 when none has one.
int LinhaReferencia(const ExecucaoEstudoPers& e) {
  for (int k = 3; k >= 0; --k) {
    if (e.aparencia[k].cor) return k;
  }
  return -1;
}

// Never-set elements read 0; a text that is no number leaves `valor` as it was.
void LeReferencia(const SerieEstudo& s, int barra, double& valor) {
  if (barra < 0 || barra >= s.Tamanho() || s.e[barra] == EstadoValor::Vazio) {
    valor = 0;
  } else if (s.e[barra] == EstadoValor::Numero) {
    valor = s.v[barra];
  }
}

}  // namespace

bool TestaRegra(int barra, int painel, const ClausulaRegra& clausula1, std::string_view juncao,
                const ClausulaRegra& clausula2, const ExecucaoEstudoPers& execucao) {
  const bool a = TestaClausula(clausula1, barra, painel, execucao);
  const bool b = TestaClausula(clausula2, barra, painel, execucao);
  return juncao == "And" ? (a && b) : (a || b);
}

bool TemRegras(const RegrasEstudo& regras) {
  for (const auto& c : regras.clausulas) {
    if (!c.cboLinhas.empty()) return true;
  }
  return false;
}

int PrimeiraBarraRegras(const ExecucaoEstudoPers& execucao) { return execucao.Strat ? 1 : execucao.Co + 1; }

void PassoRegras(ExecucaoEstudoPers& execucao, int barra, SinalizadorEstudo& sinais) {
  const RegrasEstudo& r = execucao.regras;
  const int painel = execucao.Index;
  double preco = PrecoDaFlecha(execucao, barra);
  if (TestaRegra(barra, painel, r.I1(), r.I12, r.I2(), execucao)) {
    sinais.Zera(barra, preco);
  } else if (TestaRegra(barra, painel, r.C1(), r.C12, r.C2(), execucao)) {
    sinais.Compra(barra, preco);
  } else if (TestaRegra(barra, painel, r.V1(), r.V12, r.V2(), execucao)) {
    sinais.Venda(barra, preco);
  } else {
    sinais.Zera(barra, preco);
  }
}

void PassoCruzamento(ExecucaoEstudoPers& execucao, int barra, EstadoCruzamento& estado, SinalizadorEstudo& sinais) {
  const double sv = execucao.SVPainel, sc = execucao.SCPainel;
  if (sv == 0 && sc == 0) return;
  const int ref = LinhaReferencia(execucao);
  if (ref >= 0) {
    LeReferencia(execucao.L[ref], barra, estado.atual);
    LeReferencia(execucao.L[ref], barra - 1, estado.anterior);
    // No crossing from a bar the line has no reading at: flat until both
    // bars of the test are its own.
    if (AntesDaLinha(execucao, ref, barra - 1)) {
      estado.EstadoSCSV = 0;
      double preco = PrecoDaFlecha(execucao, barra);
      sinais.Zera(barra, preco);
      return;
    }
  }
  const double cur = estado.atual, prev = estado.anterior;
  if (prev < sv && cur > sv) {
    estado.EstadoSCSV = 1;
  } else if (prev > sc && cur < sc) {
    estado.EstadoSCSV = 2;
  } else if (cur > sv && estado.EstadoSCSV == 1) {
    estado.EstadoSCSV = 1;
  } else if (cur < sc && estado.EstadoSCSV == 2) {
    estado.EstadoSCSV = 2;
  } else {
    estado.EstadoSCSV = 0;
  }
  double preco = PrecoDaFlecha(execucao, barra);
  if (cur > sv && estado.EstadoSCSV == 1) {
    sinais.Compra(barra, preco);
  } else if (cur < sc && estado.EstadoSCSV == 2) {
    sinais.Venda(barra, preco);
  } else {
    sinais.Zera(barra, preco);
  }
}

void PassoSinais(ExecucaoEstudoPers& execucao, int barra, EstadoCruzamento& estado, SinalizadorEstudo& sinais) {
  if (TemRegras(execucao.regras)) {
    PassoRegras(execucao, barra, sinais);
  } else if (PainelAuxiliar(execucao.Index)) {
    PassoCruzamento(execucao, barra, estado, sinais);
  }
}

RegrasProntas PreparaRegras(const ExecucaoEstudoPers& execucao) {
  RegrasProntas p;
  const RegrasEstudo& r = execucao.regras;
  p.temRegras = TemRegras(r);
  for (size_t k = 0; k < 6; ++k) {
    const ClausulaRegra& c = r.clausulas[k];
    RegrasProntas::Clausula& q = p.clausulas[k];
    q.ativa = !c.cboLinhas.empty();
    q.linha = IndiceLinha(c.cboLinhas);
    q.linhaOperando = IndiceLinha(c.cboLinhasSCV);
    // Whatever is no line is the same at every bar: read at bar 0.
    if (q.linhaOperando < 0) q.valor = ValorComparado(execucao, c, 0, execucao.Index);
    q.op = OperadorDaClausula(c);
  }
  p.C12E = r.C12 == "And";
  p.V12E = r.V12 == "And";
  p.I12E = r.I12 == "And";
  return p;
}

void PassoSinais(ExecucaoEstudoPers& execucao, int barra, EstadoCruzamento& estado, SinalizadorEstudo& sinais,
                 const RegrasProntas& regras) {
  PassoSinais(execucao, barra, barra, estado, sinais, regras);
}

namespace {

// What bars de..ate read on one side of a prepared clause: the line's
// number, 0 where it holds none (the line's own array where it holds every
// bar); `fixo` at every bar for no line.
const double* LadoNasBarras(const ExecucaoEstudoPers& x, int linha, double fixo, int de, int ate,
                            std::vector<double>& copia) {
  const size_t m = static_cast<size_t>(ate - de + 1);
  if (linha >= 0) {
    const SerieEstudo& s = x.L[static_cast<size_t>(linha)];
    if (de >= 0 && ate < s.Tamanho()) return s.v.data() + de;
  }
  copia.resize(m);
  for (size_t k = 0; k < m; ++k) {
    const int b = de + static_cast<int>(k);
    copia[k] = linha < 0 ? fixo : x.L[static_cast<size_t>(linha)].Valor(b);
  }
  return copia.data();
}

// Whether the clause holds at each bar de..ate, 1 or 0 into `r`.
void ClausulaNasBarras(const ExecucaoEstudoPers& x, const RegrasProntas::Clausula& c, int de, int ate, uint8_t* r,
                       std::vector<double>& esq, std::vector<double>& dir) {
  const size_t m = static_cast<size_t>(ate - de + 1);
  if (!c.ativa) {
    std::fill(r, r + m, uint8_t{0});
    return;
  }
  const double* a = LadoNasBarras(x, c.linha, 0, de, ate, esq);
  const double* b = LadoNasBarras(x, c.linhaOperando, c.valor, de, ate, dir);
  // Eight bars a step where the machine compares two at once: each packed
  // comparison answers as its scalar operator, NaN included (ordered
  // comparisons false, "different" true).
  const auto compara = [&](auto op, [[maybe_unused]] auto op2) {
    size_t k = 0;
#if defined(__SSE2__)
    for (; k + 8 <= m; k += 8) {
      unsigned bits = 0;
      for (unsigned j = 0; j < 4; ++j)
        bits |= static_cast<unsigned>(_mm_movemask_pd(op2(_mm_loadu_pd(a + k + 2 * j), _mm_loadu_pd(b + k + 2 * j))))
                << (2 * j);
      const uint64_t bytes = kBytesDosBits[bits];
      std::memcpy(r + k, &bytes, sizeof bytes);
    }
#endif
    for (; k < m; ++k) r[k] = op(a[k], b[k]) ? 1 : 0;
  };

#if defined(__SSE2__)
#define QV_PAR(f) [](__m128d p, __m128d q) { return f(p, q); }
#else
#define QV_PAR(f) 0
#endif
  switch (c.op) {
    case Operador::Maior: compara([](double p, double q) { return p > q; }, QV_PAR(_mm_cmpgt_pd)); break;
    case Operador::MaiorIgual: compara([](double p, double q) { return p >= q; }, QV_PAR(_mm_cmpge_pd)); break;
    case Operador::Igual: compara([](double p, double q) { return p == q; }, QV_PAR(_mm_cmpeq_pd)); break;
    case Operador::Menor: compara([](double p, double q) { return p < q; }, QV_PAR(_mm_cmplt_pd)); break;
    case Operador::MenorIgual: compara([](double p, double q) { return p <= q; }, QV_PAR(_mm_cmple_pd)); break;
    case Operador::Diferente: compara([](double p, double q) { return p != q; }, QV_PAR(_mm_cmpneq_pd)); break;
    case Operador::Nenhum: std::fill(r, r + m, uint8_t{0}); break;
  }
#undef QV_PAR
  // The bars before either line has its bars hold nothing.
  const int primeira = std::max({de, PrimeiraBarraLida(x, c.linha), PrimeiraBarraLida(x, c.linhaOperando)});
  std::fill(r, r + std::min(m, static_cast<size_t>(primeira - de)), uint8_t{0});
}

// Whether the rule of clauses c1 and c2 (joined by "And" when `e`) holds at
// each bar de..ate, into `r`.
void RegraNasBarras(const ExecucaoEstudoPers& x, const RegrasProntas::Clausula& c1, bool e,
                    const RegrasProntas::Clausula& c2, int de, int ate, std::vector<uint8_t>& r) {
  thread_local std::vector<double> esq, dir;
  thread_local std::vector<uint8_t> segunda;
  const size_t m = static_cast<size_t>(ate - de + 1);
  r.resize(m);
  segunda.resize(m);
  // Plain pointers: a byte written may be any object, the vectors' own
  // fields included, and they would be read again at every bar.
  uint8_t* a = r.data();
  const uint8_t* b = segunda.data();
  ClausulaNasBarras(x, c1, de, ate, a, esq, dir);
  // A second clause without a line is false at every bar: "Or" leaves
  // the first, "And" makes the rule false.
  if (!c2.ativa) {
    if (e) std::fill(a, a + m, uint8_t{0});
    return;
  }
  ClausulaNasBarras(x, c2, de, ate, segunda.data(), esq, dir);
  if (e)
    for (size_t k = 0; k < m; ++k) a[k] &= b[k];
  else
    for (size_t k = 0; k < m; ++k) a[k] |= b[k];
}

}  // namespace

void PassoSinais(ExecucaoEstudoPers& execucao, int de, int ate, EstadoCruzamento& estado, SinalizadorEstudo& sinais,
                 const RegrasProntas& regras) {
  if (!regras.temRegras) {
    if (PainelAuxiliar(execucao.Index))
      for (int barra = de; barra <= ate; ++barra) PassoCruzamento(execucao, barra, estado, sinais);
    return;
  }
  if (ate < de) return;
  // As PassoRegras, from the clauses read once: each rule decided over all
  // the bars first (the calls leave the lines as they are), then each bar's
  // call in turn.
  thread_local std::vector<uint8_t> indefinida, compra, venda;
  thread_local std::vector<ChamadaSinal> chamadas;
  thread_local std::vector<double> precos;
  const auto& c = regras.clausulas;
  RegraNasBarras(execucao, c[4], regras.I12E, c[5], de, ate, indefinida);
  RegraNasBarras(execucao, c[0], regras.C12E, c[1], de, ate, compra);
  RegraNasBarras(execucao, c[2], regras.V12E, c[3], de, ate, venda);
  const size_t m = static_cast<size_t>(ate - de + 1);
  chamadas.resize(m);
  precos.resize(m);
  const uint8_t* i = indefinida.data();
  const uint8_t* c0 = compra.data();
  const uint8_t* v = venda.data();
  ChamadaSinal* ch = chamadas.data();
  // Indefinite, else buy, else sell, else flat, as arithmetic on the 0/1
  // decisions: a crossing flips buy and sell too often for branches.
  static_assert(static_cast<int>(ChamadaSinal::Compra) == 0 && static_cast<int>(ChamadaSinal::Venda) == 1 &&
                static_cast<int>(ChamadaSinal::Zera) == 2);
  size_t k = 0;
#if defined(__SSE2__)
  // Sixteen bars a step, on the bytes: a buy leaves 0, else 2 - sell.
  static_assert(sizeof(ChamadaSinal) == 1);
  const __m128i um = _mm_set1_epi8(1), dois = _mm_set1_epi8(2);
  for (; k + 16 <= m; k += 16) {
    const __m128i ci = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c0 + k));
    const __m128i vi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + k));
    const __m128i ii = _mm_loadu_si128(reinterpret_cast<const __m128i*>(i + k));
    const __m128i semIndefinida = _mm_andnot_si128(_mm_cmpeq_epi8(ci, um), _mm_sub_epi8(dois, vi));
    const __m128i indefinidaSim = _mm_cmpeq_epi8(ii, um);
    const __m128i r = _mm_or_si128(_mm_and_si128(indefinidaSim, dois), _mm_andnot_si128(indefinidaSim, semIndefinida));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ch + k), r);
  }
#endif
  for (; k < m; ++k) {
    const int semIndefinida = (1 - c0[k]) * (2 - v[k]);  // 0 buy, 1 sell, 2 flat
    ch[k] = static_cast<ChamadaSinal>(i[k] ? 2 : semIndefinida);
  }
  // The arrow values as PrecoDaFlecha reads them, a text made 0 first: 0
  // off the series, else its values as they stand (0 where it holds no
  // number).
  SerieEstudo& flecha = execucao.Flecha;
  double* p = precos.data();
  const int tamanho = flecha.Tamanho();
  const int dentroDe = std::max(de, 0), dentroAte = std::min(ate, tamanho - 1);
  if (dentroDe > dentroAte) {
    std::fill(p, p + m, 0.0);
  } else {
    // The texts become 0 whether or not the receiver reads the prices.
    std::fill(p, p + (dentroDe - de), 0.0);
    std::fill(p + (dentroAte - de + 1), p + m, 0.0);
    const size_t quantas = static_cast<size_t>(dentroAte - dentroDe + 1);
    const EstadoValor* estados = flecha.e.data() + dentroDe;
    static_assert(sizeof(EstadoValor) == 1);
    for (const void* t = std::memchr(estados, static_cast<int>(EstadoValor::Texto), quantas); t;) {
      const size_t j = static_cast<size_t>(static_cast<const EstadoValor*>(t) - estados);
      flecha.Define(dentroDe + static_cast<int>(j), 0);
      t = j + 1 < quantas ? std::memchr(estados + j + 1, static_cast<int>(EstadoValor::Texto), quantas - j - 1) : nullptr;
    }
    if (!sinais.SemPrecos()) std::memcpy(p + (dentroDe - de), flecha.v.data() + dentroDe, quantas * sizeof(double));
  }
  sinais.Barras(de, ch, precos.data(), m);
}

void SinalizadorEstudo::Barras(int de, const ChamadaSinal* chamadas, double* precos, size_t m) {
  for (size_t k = 0; k < m; ++k) {
    const int barra = de + static_cast<int>(k);
    switch (chamadas[k]) {
      case ChamadaSinal::Compra: Compra(barra, precos[k]); break;
      case ChamadaSinal::Venda: Venda(barra, precos[k]); break;
      case ChamadaSinal::Zera: Zera(barra, precos[k]); break;
    }
  }
}

}  // namespace qv
