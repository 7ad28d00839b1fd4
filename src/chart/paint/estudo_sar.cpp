#include "chart/paint/estudo_sar.h"

#include "chart/chaves_grafico.h"
#include "chart/paint/apoio_estudos.h"
#include "chart/paint/estudos_tendencia.h"
#include "chart/paint/sinais_estrategia.h"
#include "chart/paint/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// The factor is kept in thousandths so that steps of whole thousandths add
// up exactly; a step given as 0.03 is 30.000000000000004 thousandths in
// binary and would otherwise overshoot the maximum test after ten steps.
double Milesimos(double fator) {
  const double m = fator * 1000.0;
  const double inteiro = std::nearbyint(m);
  return std::fabs(m - inteiro) <= 1e-9 * std::max(1.0, std::fabs(m)) ? inteiro : m;
}

struct PassoSar {
  double nivel, extremo, fator;
};

class CaminhoSar {
 public:
  CaminhoSar(std::span<const double> max, std::span<const double> min, double passo, double maximo)
      : max_(max), min_(min), passo_(passo), maximo_(maximo) {}

  // The bar reaches the level from below, or the level lies under it.
  bool TesteAlta(int i, double s, double e) const {
    return s < min_[i] || (s > e && min_[i] <= s && s <= max_[i]);
  }

  PassoSar Alta(int i, double s0, double e, double f) const {
    PassoSar r;
    if (s0 > e) {
      r.nivel = e;
      r.extremo = max_[i] > max_[i - 1] ? max_[i] : max_[i - 1];
      r.fator = passo_;
    } else {
      r.extremo = e;
      r.fator = f;
      if (max_[i] > e) {
        r.extremo = max_[i];
        r.fator = f < maximo_ ? f + passo_ : f;
      }
      r.nivel = s0 + Fracao(r.fator) * (r.extremo - s0);
    }
    if (r.nivel > min_[i - 1] || r.nivel > min_[i - 2])
      r.nivel = min_[i - 1] < min_[i - 2] ? min_[i - 1] : min_[i - 2];
    return r;
  }

  PassoSar Baixa(int i, double s0, double e, double f) const {
    PassoSar r;
    if (s0 < e) {
      r.nivel = e;
      r.extremo = min_[i] < min_[i - 1] ? min_[i] : min_[i - 1];
      r.fator = passo_;
    } else {
      r.extremo = e;
      r.fator = f;
      if (min_[i] < e) {
        r.extremo = min_[i];
        r.fator = f < maximo_ ? f + passo_ : f;
      }
      r.nivel = s0 - Fracao(r.fator) * (s0 - r.extremo);
    }
    if (r.nivel < max_[i - 1] || r.nivel < max_[i - 2])
      r.nivel = max_[i - 1] > max_[i - 2] ? max_[i - 1] : max_[i - 2];
    return r;
  }

 private:
  // The factor as a fraction: a division, done again only when the factor
  // moved (it stays put over most bars).
  double Fracao(double fator) const {
    if (fator != fatorFeito_) {
      fatorFeito_ = fator;
      fracao_ = fator / 1000.0;
    }
    return fracao_;
  }

  std::span<const double> max_, min_;
  double passo_, maximo_;
  mutable double fatorFeito_ = 0, fracao_ = 0;
};

}  // namespace

double CalculaSar(std::span<const double> max, std::span<const double> min, int ultima,
                  const ParametrosSar& p, const SaidaSar& saida) {
  if (max.size() != min.size() || saida.marca.size() < max.size() ||
      saida.direcao.size() < max.size() || saida.reversao.size() < max.size())
    return kSemValor;
  const int n = static_cast<int>(max.size()) - 1;
  const int fim = std::min(ultima, n);
  const bool anda = std::isfinite(p.AFs) && std::isfinite(p.AFm) && fim >= kPrimeiraBarraSar;
  // Bars outside the walk are marked here; the walk writes each of its own.
  const auto semValor = [&](int de, int ate) {  // bars de..ate-1
    std::fill(saida.marca.begin() + de, saida.marca.begin() + ate, kSemValor);
    std::fill(saida.direcao.begin() + de, saida.direcao.begin() + ate, DirecaoSar::Nenhuma);
    std::fill(saida.reversao.begin() + de, saida.reversao.begin() + ate, kSemValor);
  };
  if (!anda) {
    semValor(0, n + 1);
    return kSemValor;
  }
  semValor(0, kPrimeiraBarraSar);
  semValor(fim + 1, n + 1);

  const bool suave = p.SarSuave == 1;
  const CaminhoSar caminho(max, min, Milesimos(p.AFs), Milesimos(p.AFm));
  double s = 0, e = 0, f = 0, stop = kSemValor;
  DirecaoSar d = DirecaoSar::Nenhuma;
  for (int i = kPrimeiraBarraSar; i <= fim; ++i) {
    const double s0 = s;
    const DirecaoSar d0 = d;
    saida.reversao[i] = kSemValor;
    PassoSar r;
    if (caminho.TesteAlta(i, s0, e)) {
      d = DirecaoSar::Alta;
      if (d0 != DirecaoSar::Alta) saida.reversao[i] = s0;
      r = caminho.Alta(i, s0, e, f);
    } else {
      d = DirecaoSar::Baixa;
      if (d0 != DirecaoSar::Baixa) saida.reversao[i] = s0;
      r = caminho.Baixa(i, s0, e, f);
    }
    s = r.nivel, e = r.extremo, f = r.fator;

    if (!suave) {
      // A bar that already crosses the level computed on it reverses at once.
      if (d == DirecaoSar::Alta && !caminho.TesteAlta(i, s, e)) {
        d = DirecaoSar::Baixa;
        // The sell of this bar carries this bar's level, as the other three
        // changes of direction do, not the price of the previous reversal.
        if (d0 != DirecaoSar::Baixa) saida.reversao[i] = s;
        r = caminho.Baixa(i, s0, e, f);
        s = r.nivel, e = r.extremo, f = r.fator;
      } else if (d == DirecaoSar::Baixa && caminho.TesteAlta(i, s, e)) {
        d = DirecaoSar::Alta;
        if (d0 != DirecaoSar::Alta) saida.reversao[i] = s;
        r = caminho.Alta(i, s0, e, f);
        s = r.nivel, e = r.extremo, f = r.fator;
      }
    }
    stop = suave ? s0 : s;
    saida.direcao[i] = d;
    saida.marca[i] = (suave && i == n) ? s0 : s;
  }
  return stop;
}

// ---------------------------------------------------------------------------
// The paint step: a bold magenta "*" at the level of every bar in view, the
// stop for the legends and, when the strategy trades the SAR, a buy or a
// sell at every walked bar.

void DesenhaParabolico(ContextoPintura& c) {
  constexpr Cor kMagenta = 0xFF00FF;
  Canvas& P = c.P;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const ParametrosEstrategia& par = c.j.parametros;
  P.DefineCorCaneta(kMagenta);

  ParametrosSar& p = e.sar;
  if (c.j.estrategia.Sintonia && par.MCompVendParab) {
    // The optimisation tries the step and maximum as percentages.
    p.AFs = par.fVar1_4 / 100;
    p.AFm = par.fVar2_4 / 100;
    if (auto suave = estudos::InteiroPar(par.fVar3_4)) p.SarSuave = *suave;
  } else {
    if (auto v = estudos::LeNumeroQuorvex(c, kSecaoPref, kChaveParabolicoAFs)) p.AFs = *v;
    if (auto v = estudos::LeNumeroQuorvex(c, kSecaoPref, kChaveParabolicoAFm)) p.AFm = *v;
    if (auto v = estudos::LeInteiroQuorvex(c, kSecaoPref, kChaveParabolicoSuave)) p.SarSuave = *v;
  }
  if (p.SarSuave != 1 && p.SarSuave != 2) p.SarSuave = 2;

  const size_t tam = static_cast<size_t>(c.n()) + 1;
  e.buf1.resize(tam), e.buf2.resize(tam), e.direcaoSar.resize(tam);
  const double stop = CalculaSar(c.serie.Maximos(), c.serie.Minimos(), c.visao.Cf, p, {e.buf1, e.direcaoSar, e.buf2});
  if (TemValor(stop)) {
    c.j.resultados.SarStop = stop;
    const EscalaPreco escala = c.Escala();
    const int Co = c.visao.Co;
    const double meiaAltura = P.AlturaTexto("*") / 2;
    double reversao = 0;
    const int fim = std::min(c.visao.Cf, c.n());
    for (int i = InicioSar(); i <= fim; ++i) {
      if (TemValor(e.buf2[i])) reversao = e.buf2[i];
      if (par.MCompVendParab) {
        if (e.direcaoSar[i] == DirecaoSar::Alta)
          MarcaSinalCompra(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.sinais.estadoSinal, c.W, reversao);
        else
          MarcaSinalVenda(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.sinais.estadoSinal, c.W, reversao);
      }
      if (i >= Co) {
        P.DefineCorCaneta(kMagenta);
        P.DefinePontoAtual((i - Co - 0.5) * c.W, PrecoParaY(e.buf1[i], escala) - meiaAltura);
        P.DefineNegrito(true);
        P.Imprime("*");
        P.DefineNegrito(false);
      }
    }
  }
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace qv
