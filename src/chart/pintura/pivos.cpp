#include "chart/pintura/pivos.h"

#include "chart/escala/escala_preco.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

bool ChaveNoIntervalo(int32_t chave) {
  return chave >= kChaveDiaMinima && chave <= kChaveDiaMaxima;
}

// Whole number nearest to x, halves to the even one (x finite).
double InteiroPar(double x) { return std::nearbyint(x); }

}  // namespace

AgregadosDia::AgregadosDia() : chaveDia_(1, 0), chaveAnterior_(1, 0), posAnterior_(1, -1) {}

bool AgregadosDia::DiaAnterior(int i, double& abert, double& max, double& min, double& fech) const {
  if (i < 0 || i >= static_cast<int>(posAnterior_.size()) || posAnterior_[i] < 0) return false;
  const Dia& d = dias_[static_cast<size_t>(posAnterior_[i])];
  abert = d.abert;
  max = d.max;
  min = d.min;
  fech = d.fech;
  return true;
}

int AgregadosDia::Indice(int32_t chave) const {
  if (!ChaveNoIntervalo(chave)) return -1;
  const auto it = std::lower_bound(dias_.begin(), dias_.end(), chave,
                                   [](const Dia& d, int32_t k) { return d.chave < k; });
  if (it == dias_.end() || it->chave != chave) return -1;
  return static_cast<int>(it - dias_.begin());
}

int32_t AgregadosDia::ChaveDia(int i) const {
  return i >= 0 && i < static_cast<int>(chaveDia_.size()) ? chaveDia_[i] : 0;
}

int32_t AgregadosDia::ChaveDiaAnterior(int i) const {
  return i >= 0 && i < static_cast<int>(chaveAnterior_.size()) ? chaveAnterior_[i] : 0;
}

double AgregadosDia::AbertDia(int32_t chave) const {
  const int k = Indice(chave);
  return k < 0 ? 0 : dias_[k].abert;
}
double AgregadosDia::MaxDia(int32_t chave) const {
  const int k = Indice(chave);
  return k < 0 ? 0 : dias_[k].max;
}
double AgregadosDia::MinDia(int32_t chave) const {
  const int k = Indice(chave);
  return k < 0 ? 0 : dias_[k].min;
}
double AgregadosDia::FechDia(int32_t chave) const {
  const int k = Indice(chave);
  return k < 0 ? 0 : dias_[k].fech;
}

void AgregadosDia::Carrega(const SerieBarras& serie, std::string& ultDataPivot) {
  const int n = serie.n();
  // Only the newest day moves while the newest bar is the one of the last
  // rebuild (a live update); a new bar changes its date text.
  if (n >= 1 && ChaveDia(n) != 0 && n == Barras() && serie.Data(n) == ultDataPivot) {
    const int k = Indice(ChaveDia(n));
    if (k >= 0) {
      Dia& d = dias_[k];
      d.fech = serie.Fech(n);
      if (serie.Max(n) > d.max) d.max = serie.Max(n);
      if (serie.Min(n) < d.min) d.min = serie.Min(n);
    }
    return;
  }
  ultDataPivot = serie.Data(n);
  Reconstroi(serie);
}

void AgregadosDia::Reconstroi(const SerieBarras& serie) {
  const int n = serie.n();
  chaveDia_.assign(static_cast<size_t>(n) + 1, 0);
  chaveAnterior_.assign(static_cast<size_t>(n) + 1, 0);
  posAnterior_.assign(static_cast<size_t>(n) + 1, -1);
  dias_.clear();
  // Position of the current day in dias_ (-1 while it has no aggregates),
  // and of the day before it.
  int32_t posDia = -1, posAntes = -1;
  for (int i = 1; i <= n; ++i) {
    const int32_t k = ChaveDoDia(serie.Dia(i));
    chaveDia_[i] = k;
    if (i == 1 || chaveDia_[i - 1] != k) {
      chaveAnterior_[i] = chaveDia_[i - 1];
      posAntes = i == 1 ? -1 : posDia;
      posDia = -1;
      if (ChaveNoIntervalo(k)) {
        posDia = static_cast<int32_t>(dias_.size());
        dias_.push_back({k, serie.Abert(i), serie.Max(i), serie.Min(i), serie.Fech(i)});
      }
    } else {
      chaveAnterior_[i] = chaveAnterior_[i - 1];
      if (ChaveNoIntervalo(k) && !dias_.empty()) {
        Dia& d = dias_.back();
        d.fech = serie.Fech(i);
        if (serie.Max(i) > d.max) d.max = serie.Max(i);
        if (serie.Min(i) < d.min) d.min = serie.Min(i);
      }
    }
    posAnterior_[i] = posAntes;
  }
}

void ArredondaNiveisFuturo(NiveisPivo& niveis, std::string_view simbolo, std::string_view titulo) {
  if (titulo.find("(BMF)") == std::string_view::npos || !(niveis.Pivot > 1000)) return;
  if (!ArredondaTickFuturo(niveis.Pivot, simbolo)) return;  // not an index or dollar future
  for (double* v : {&niveis.PivotR3, &niveis.PivotR2, &niveis.PivotR1, &niveis.Pivot, &niveis.PivotS1,
                    &niveis.PivotS2, &niveis.PivotS3}) {
    if (const auto r = ArredondaTickFuturo(*v, simbolo)) *v = *r;
  }
}

int BarrasPorDia(std::string_view intervalo, int n) {
  const auto m = LeNumero(intervalo);
  if (!m || !(*m > 0) || !std::isfinite(*m)) return 0;
  double q = InteiroPar(420 / *m);
  if (n < 5 * q + 1) q = InteiroPar(static_cast<double>(n) / 5 - 1);
  if (!(q > 0) || q > 1e9) return 0;
  return static_cast<int>(q);
}

int PrimeiraBarraPivoIntraday(const SerieBarras& serie, int q) {
  const int n = serie.n();
  if (q <= 0) return 0;
  const int inicio = n - 5 * q;
  if (inicio < 1) return 0;
  // Bar inicio - 1 may be the empty bar 0, whose date is earlier than any.
  const int32_t diaAntes = serie.Dia(inicio - 1);
  for (int i = inicio; i <= n; ++i) {
    if (serie.Dia(i) > diaAntes) return i;
  }
  return 0;
}

FontePivo FontePivoSemanal(const SerieBarras& serie) {
  FontePivo f;
  const int n = serie.n();
  if (n < 2) return f;
  // Back over the newest week: weekdays fall from the newest bar to its
  // week's first bar, and the bar before that is the newest of the week
  // before. (Stopping only at a weekday above the newest bar's, with a
  // Friday counted as a Thursday, would skip a whole week whenever its
  // Friday was a holiday.)
  int j = n;
  while (j > 1 && DiaSemanaDoDia(serie.Dia(j - 1)) < DiaSemanaDoDia(serie.Dia(j))) --j;
  --j;
  if (j < 1) return f;

  f.fim = serie.Dia(j);
  const auto maximos = serie.Maximos();
  const auto minimos = serie.Minimos();
  const auto fechs = serie.Fechs();
  double h = 0, l = 0, c = 0;
  int tomado;
  do {
    if (maximos[j] > h) h = maximos[j];
    if (minimos[j] < l || l == 0) l = minimos[j];
    if (c == 0) c = fechs[j];
    tomado = DiaSemanaDoDia(serie.Dia(j));
    --j;
  } while (j >= 1 && DiaSemanaDoDia(serie.Dia(j)) < tomado);
  f.ok = true;
  f.max = h;
  f.min = l;
  f.fech = c;
  return f;
}

FontePivo FontePivoMensal(const SerieBarras& serie) {
  FontePivo f;
  const int n = serie.n();
  if (n < 2) return f;
  const auto mes = [&](int k) { return serie.Dia(k) / 100; };
  int j = n;
  while (j > 0 && mes(j) == mes(n)) --j;
  if (j < 1) return f;

  f.fim = serie.Dia(j);
  const int32_t mesFonte = mes(j);
  const auto maximos = serie.Maximos();
  const auto minimos = serie.Minimos();
  const auto fechs = serie.Fechs();
  double h = 0, l = 0, c = 0;
  do {
    if (maximos[j] > h) h = maximos[j];
    if (minimos[j] < l || l == 0) l = minimos[j];
    if (c == 0) c = fechs[j];
    --j;
  } while (j > 0 && mes(j) == mesFonte);
  f.ok = true;
  f.max = h;
  f.min = l;
  f.fech = c;
  return f;
}

FontePivo FontePivoDiaAnterior(const AgregadosDia& dias, int i) {
  FontePivo f;
  double abert;
  f.ok = dias.DiaAnterior(i, abert, f.max, f.min, f.fech);
  return f;
}

bool PeriodoComPivos(char periodo) { return periodo == 'I' || periodo == 'D' || periodo == 'S'; }

void RegistroPivos::Grava(const NiveisPivo& niveis, std::string_view simbolo, int janela, int32_t hojeAMD,
                          const Gravador& grava) {
  if (hojeAMD != secao_) {
    secao_ = hojeAMD;
    gravados_.clear();
  }
  const std::string secao = std::to_string(hojeAMD);
  const std::string prefixo = std::string(simbolo) + ":" + std::to_string(janela) + "-";
  const std::pair<double, const char*> registros[] = {
      {niveis.PivotR3, "PivotR3"}, {niveis.PivotR2, "PivotR2"}, {niveis.PivotR1, "PivotR1"},
      {niveis.Pivot, "Pivot"},     {niveis.PivotS1, "PivotS1"}, {niveis.PivotS2, "PivotS2"},
      {niveis.PivotS3, "PivotS3"},
  };
  // Levels of equal value share a key and the later one's text wins; only
  // the outcome of the bar is compared with what was written before.
  std::pair<std::string, std::string> finais[7];
  int nFinais = 0;
  for (const auto& [valor, nome] : registros) {
    std::string chave = TextoNumero(valor);
    auto* fim = finais + nFinais;
    auto* it = std::find_if(finais, fim, [&](const auto& par) { return par.first == chave; });
    if (it == fim) {
      it->first = std::move(chave);
      ++nFinais;
    }
    it->second = prefixo + nome;
  }
  for (int k = 0; k < nFinais; ++k) {
    auto& [chave, texto] = finais[k];
    // Compared through a plain reference: older compilers refuse a lambda
    // that captures a structured binding.
    const std::string& procurada = chave;
    auto it = std::find_if(gravados_.begin(), gravados_.end(),
                           [&procurada](const auto& par) { return par.first == procurada; });
    if (it != gravados_.end() && it->second == texto) continue;
    if (!grava || !grava(secao, chave, texto)) continue;  // tried again at the next paint
    if (it != gravados_.end()) {
      it->second = std::move(texto);
    } else {
      gravados_.emplace_back(std::move(chave), std::move(texto));
    }
  }
}

}  // namespace qv
