#include "chart/ajuste_eventos.h"

#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace qv {

namespace {

std::optional<double> Positivo(const std::string& texto) {
  const auto v = LeNumero(texto);
  if (!v || !std::isfinite(*v) || !(*v > 0)) return std::nullopt;
  return v;
}

// Nine decimals, halves away from zero, on the value's decimal digits.
double NoveCasas(double x) { return LeNumero(FormataNumero(x, 9)).value_or(x); }

}  // namespace

ResultadoEventos AplicaEventos(SerieBarras& serie, std::span<const EventoCorporativo> eventos,
                               const OpcoesEventos& opcoes) {
  ResultadoEventos r;
  const int n = serie.n();
  const std::string primeiroDia = n > 0 ? std::to_string(serie.Dia(1)) : std::string();

  // The events the load's query returns: dated on or after bar 1's day, in
  // Libera order.
  std::vector<size_t> ordem;
  for (size_t i = 0; i < eventos.size(); ++i)
    if (!(eventos[i].Data < primeiroDia)) ordem.push_back(i);
  r.semEfeito = static_cast<int>(eventos.size() - ordem.size());
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&](size_t a, size_t b) { return eventos[a].Libera < eventos[b].Libera; });

  auto abert = serie.AlteraAberts();
  auto max = serie.AlteraMaximos();
  auto min = serie.AlteraMinimos();
  auto fech = serie.AlteraFechs();
  auto vol = serie.AlteraVols();
  const auto fatores = serie.FatoresDolar();
  const auto dias = serie.Dias();
  std::set<int32_t> diasConsultados;

  for (size_t pos = 0; pos < ordem.size(); ++pos) {
    const EventoCorporativo& e = eventos[ordem[pos]];
    auto recusa = [&](std::string motivo) {
      r.ok = false;
      r.recusado = static_cast<int>(ordem[pos]);
      r.motivo = std::move(motivo) + " (evento " + e.Data + ", liberado " + e.Libera + ")";
      r.naoTentados = static_cast<int>(ordem.size() - pos - 1);
    };
    const auto data = LeDiaAMD(e.Data);
    const auto precoNovo = Positivo(e.PrecoNovo);
    const auto razao = Positivo(e.RazaoVol);
    if (!data || !precoNovo || !razao) {
      recusa("evento com valores inválidos");
      break;
    }
    // The newest bar before the event date gives the factor.
    const int k = static_cast<int>(std::lower_bound(dias.begin() + 1, dias.end(), *data) - dias.begin()) - 1;
    if (k < 1) {
      ++r.semEfeito;
      continue;
    }
    double fechK = fech[static_cast<size_t>(k)];
    const double fd = fatores[static_cast<size_t>(k)];
    if (opcoes.fechamentoDiario && !diasConsultados.contains(dias[static_cast<size_t>(k)])) {
      diasConsultados.insert(dias[static_cast<size_t>(k)]);
      const auto oficial = opcoes.fechamentoDiario(dias[static_cast<size_t>(k)]);
      if (oficial && std::isfinite(*oficial) && *oficial > 0) fechK = fd > 0 ? *oficial / fd : *oficial;
    }
    const double fechReais = fd > 0 ? fd * fechK : fechK;
    if (!std::isfinite(fechReais) || !(fechReais > 0)) {
      recusa("fechamento sem valor no dia " + std::to_string(dias[static_cast<size_t>(k)]));
      break;
    }
    fech[static_cast<size_t>(k)] = fechK;
    const double fator = NoveCasas(*precoNovo / (100 * fechReais));
    const double fatorVol = *razao * 1 / 1000000000;

    for (size_t i = static_cast<size_t>(k); i >= 1; --i) {
      const double f = fatores[i];
      for (auto* p : {&abert[i], &fech[i], &max[i], &min[i]}) {
        if (f > 0) {
          *p = *p * f;
          *p = *p * fator;
          *p = *p / f;
        } else {
          *p = *p * fator;
        }
      }
      if (!serie.VolMarcado(static_cast<int>(i))) vol[i] = vol[i] * fatorVol;
    }
    ++r.aplicados;
  }
  return r;
}

}  // namespace qv
