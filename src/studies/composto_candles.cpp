#include "chart/pintura/sinais_estrategia.h"
#include "indicadores/compostos_kernels.h"
#include "platform/aplicacao.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <string_view>
#include <vector>

namespace qv {

namespace {

constexpr Cor kVerdeAzulado = 0x808000, kVermelho = 0x0000FF, kOliva = 0x008080, kCinza = 0x808080;
constexpr Cor kMagenta = 0xFF00FF, kCiano = 0xFFFF00, kAzul = 0xFF0000;
constexpr int kCodigoBebe = 1000, kCodigoEnvolvente = 1001, kCodigoPiercing = 1002;

BarrasCandle Barras(const ContextoPintura& c) {
  return {c.serie.Aberts(), c.serie.Maximos(), c.serie.Minimos(), c.serie.Fechs()};
}

// One registration per bar by the sign of `sinal`, on the fixed scale
// -limite..+limite (before the margin).
void SinaisCandle(QuadroComposto& q, const std::vector<double>& sinal, double limite) {
  q.Inicia(limite, -limite);
  for (int i = 1; i <= q.N(); ++i) q.Sinal(i, SinalPorSinal(sinal[static_cast<size_t>(i)]));
  q.Escala();
}

// The marks of the pattern bars on the price pane (drawn by the marker only
// for visible bars and while the pattern labels are switched on).
void MarcaPadroes(ContextoPintura& c, QuadroComposto& q, const std::vector<double>& serie, int codigo) {
  // The switch of the pattern labels is the stored setting (empty: on),
  // which its menu item writes before it repaints.
  if (RegistroSinais* r = RegistroDaJanela(c))
    r->mnuCandle3em1 = c.j.config.Le(kAplicacao, "Candle3em1", "Candle3em1").empty();
  const Cor compra = q.Escuro() ? kCiano : kAzul;
  for (int i = 1; i <= q.N(); ++i) {
    const double v = serie[static_cast<size_t>(i)];
    if (v == 1) DesenhaSinal(c, codigo, false, compra, i, false, "");
    else if (v == -1) DesenhaSinal(c, codigo, true, kMagenta, i, false, "");
  }
}

enum class EstudoCandle { Bebe, Envolvente, Piercing, TresEmUm };

void PintaPadrao(ContextoPintura& c, double W, std::string_view legenda, int k, EstudoCandle estudo) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const size_t tam = c.serie.Fechs().size();
  std::vector<double> bebe(tam), envolvente(tam), piercing(tam), tres(tam);
  const double fVar1 = q.fVar()[0];
  PadroesCandle quais;
  quais.bebe = estudo == EstudoCandle::Bebe || estudo == EstudoCandle::TresEmUm;
  quais.envolvente = estudo == EstudoCandle::Envolvente || estudo == EstudoCandle::TresEmUm;
  quais.piercing = estudo == EstudoCandle::Piercing || estudo == EstudoCandle::TresEmUm;
  // The strength is the parameter being given; the piercing study's
  // parameter is its divisor, and the three-in-one divides by 3 always.
  const bool forte = fVar1 != 0;
  const double divisor = estudo == EstudoCandle::TresEmUm ? 3 : fVar1;
  CalculaPadroesCandle(Barras(c), quais, forte, divisor, bebe, envolvente, piercing, tres);

  const std::vector<double>& sinal = estudo == EstudoCandle::Bebe         ? bebe
                                     : estudo == EstudoCandle::Envolvente ? envolvente
                                     : estudo == EstudoCandle::Piercing   ? piercing
                                                                          : tres;
  SinaisCandle(q, sinal, estudo == EstudoCandle::TresEmUm ? 3 : 1);
  if (quais.bebe) MarcaPadroes(c, q, bebe, kCodigoBebe);
  if (quais.envolvente) MarcaPadroes(c, q, envolvente, kCodigoEnvolvente);
  if (quais.piercing) MarcaPadroes(c, q, piercing, kCodigoPiercing);
  const bool tresEmUm = estudo == EstudoCandle::TresEmUm;
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    if (quais.bebe) q.Serie(bebe, i, kVerdeAzulado, EstiloLinha::Solido, 1);
    if (quais.envolvente) q.Serie(envolvente, i, kVermelho, EstiloLinha::Solido, tresEmUm ? 2 : 1);
    if (quais.piercing) q.Serie(piercing, i, kOliva, EstiloLinha::Solido, tresEmUm ? 3 : 1);
    if (tresEmUm) q.Serie(tres, i, kCinza, EstiloLinha::Solido, 4);
  }
  q.Tiques();
}

}  // namespace

void PintaBebeAbandonado(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::Bebe);
}
void PintaEnvolvente(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::Envolvente);
}
void PintaPiercing(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::Piercing);
}
void PintaCandle3em1(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::TresEmUm);
}

void PintaIlhaReversao(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const size_t tam = c.serie.Fechs().size();
  std::vector<double> gap(tam), estado(tam);
  CalculaIlhaReversao(Barras(c), gap, estado);
  SinaisCandle(q, estado, 100000);
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, kVermelho, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace qv
