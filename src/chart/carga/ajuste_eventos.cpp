/*
 * Rescales the prices and volumes of the bars before each corporate event, in place. Events are
 * first filtered and sorted, then the number form of their two text columns is settled, and only
 * then is each one read and applied. Since every event writes into the same columns, the next one
 * takes its factor from closes already adjusted.
 */
#include "chart/carga/ajuste_eventos.h"

#include "chart/carga/campos_cotacao.h"
#include "common/conversoes.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace qv {

namespace {

// The negated test also turns away a NaN, which a plain "<= 0" would let through.
std::optional<double> Positivo(const std::string& texto, FormaDecimal forma) {
  const auto v = NumeroGuardado(texto, forma);
  if (!v || !(*v > 0)) return std::nullopt;
  return v;
}

// How the user knows the event: its date and its release stamp.
std::string NomeEvento(const EventoCorporativo& e) {
  const std::string data = LeDiaAMD(e.Data) ? AMDParaData(e.Data) : TextoCitado(e.Data);
  return "evento de " + data + ", liberado em " + e.Libera;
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
  // The comparison is between texts. With an empty series primeiroDia is empty, nothing sorts
  // below it and all events stay in.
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

  // PrecoNovo and RazaoVol of all the symbol's events come from one writer.
  FormaColuna formaPreco, formaRazao;
  // All rows are observed before any is parsed, so one ambiguous text is read in the form its
  // neighbours show.
  for (size_t i : ordem) {
    formaPreco.Observa(eventos[i].PrecoNovo);
    formaRazao.Observa(eventos[i].RazaoVol);
  }

  for (size_t pos = 0; pos < ordem.size(); ++pos) {
    const EventoCorporativo& e = eventos[ordem[pos]];
    auto pula = [&](const std::string& motivo) {
      r.pulados.push_back({static_cast<int>(ordem[pos]), NomeEvento(e) + " (" + motivo + ")"});
    };
    const auto data = LeDiaAMD(e.Data);
    const auto precoNovo = Positivo(e.PrecoNovo, formaPreco.Forma());
    const auto razao = Positivo(e.RazaoVol, formaRazao.Forma());
    if (!data) {
      pula("data inválida");
      continue;
    }
    if (!precoNovo) {
      pula("preço novo inválido " + TextoCitado(e.PrecoNovo));
      continue;
    }
    if (!razao) {
      pula("razão de volume inválida " + TextoCitado(e.RazaoVol));
      continue;
    }
    // The newest bar before the event date gives the factor.
    const int k = static_cast<int>(std::lower_bound(dias.begin() + 1, dias.end(), *data) - dias.begin()) - 1;
    // k is one less than the first bar on or after the event date: bars on days 10, 11 and 14 with
    // an event on 14 give k = 2. Zero means that no bar precedes the event.
    if (k < 1) {
      ++r.semEfeito;
      continue;
    }
    double fechK = fech[static_cast<size_t>(k)];
    const double fd = fatores[static_cast<size_t>(k)];
    // Asking again for the same day would put the official close back over one that an earlier
    // event has already adjusted.
    if (opcoes.fechamentoDiario && !diasConsultados.contains(dias[static_cast<size_t>(k)])) {
      diasConsultados.insert(dias[static_cast<size_t>(k)]);
      const auto oficial = opcoes.fechamentoDiario(dias[static_cast<size_t>(k)]);
      if (oficial && std::isfinite(*oficial) && *oficial > 0) fechK = fd > 0 ? *oficial / fd : *oficial;
    }
    const double fechReais = fd > 0 ? fd * fechK : fechK;
    if (!std::isfinite(fechReais) || !(fechReais > 0)) {
      pula("fechamento sem valor em " + AMDParaData(std::to_string(dias[static_cast<size_t>(k)])));
      continue;
    }
    // Stored only now, after the checks, so a skipped event leaves the bar untouched; the loop
    // below then scales this close with the rest.
    fech[static_cast<size_t>(k)] = fechK;
    // PrecoNovo counts hundredths: 500 against a close of 10.00 gives 500 / 1000 = 0.5.
    const double fator = NoveCasas(*precoNovo / (100 * fechReais));
    // The ratio is scaled by a thousand million, so 2000000000 doubles the volume.
    const double fatorVol = *razao * 1 / 1000000000;

    // The index is unsigned, and the loop ends on reaching slot 0, which holds no bar.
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
