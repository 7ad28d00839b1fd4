#include "progress_tool/tique_tarimba.h"

#include <cmath>
#include <cstdio>

#include "platform/numeros.h"
#include "platform/script/valor_script.h"
#include "platform/textos.h"

namespace qv {

namespace {

// Whole number of the key's text within [minimo, maximo], halves to even, as
// the old integer conversion took the run's texts.
std::optional<int64_t> Inteiro(std::string_view texto, int64_t minimo, int64_t maximo) {
  const std::optional<double> x = LeNumero(texto);
  if (!x || !std::isfinite(*x)) return std::nullopt;
  const double r = std::nearbyint(*x);
  if (r < static_cast<double>(minimo) || r > static_cast<double>(maximo)) return std::nullopt;
  return static_cast<int64_t>(r);
}

std::optional<bool> Verdade(std::string_view texto) {
  const std::string_view t = AparaEspacos(texto);
  if (IguaisSemCaixa(t, "True")) return true;
  if (IguaisSemCaixa(t, "False")) return false;
  if (const std::optional<double> x = LeNumero(t); x && std::isfinite(*x)) return *x != 0;
  return std::nullopt;
}

// TiT and Ti: read afresh, zero when missing.
double NumeroOuZero(std::string_view texto) {
  const std::optional<double> x = LeNumero(texto);
  return x && std::isfinite(*x) ? *x : 0;
}

// The first six characters (not bytes: the text is UTF-8).
std::string_view Primeiros6(std::string_view texto) {
  int caracteres = 0;
  for (size_t i = 0; i < texto.size(); ++i)
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && ++caracteres == 7) return texto.substr(0, i);
  return texto;
}

std::string Num(double x, int casas) { return FormataNumero(x, casas, true); }

int64_t SegundosDe(const DataHora& d) {
  return DiasDesdeEpoca(d.ano, d.mes, d.dia) * 86400 + d.hora * 3600 + d.minuto * 60 + d.segundo;
}

std::optional<DataHora> DataDoTexto(std::string_view texto) {
  const std::optional<double> serial = LeDataScript(AparaEspacos(texto));
  if (!serial) return std::nullopt;
  DataHora d;
  PartesDaData(*serial, d.ano, d.mes, d.dia, d.hora, d.minuto, d.segundo);
  return d;
}

std::string Legenda(std::string_view percentual, const std::string& sAPN) {
  return std::string(percentual) + " % - " + std::string(kLegendaTarimba) + " - Graf " + sAPN;
}

}  // namespace

bool BarraTarimba::DefineValor(double v) {
  if (!std::isfinite(v) || v < minimo || v > maximo) return false;
  valor = v;
  return true;
}

bool BarraTarimba::DefineMaximo(double m) {
  if (!std::isfinite(m) || m <= minimo) return false;
  maximo = m;
  if (valor > maximo) valor = maximo;
  return true;
}

double BarraTarimba::Fracao() const {
  const double f = (valor - minimo) / (maximo - minimo);
  return f < 0 ? 0 : f > 1 ? 1 : f;
}

std::string HoraDoDia(const DataHora& d) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d:%02d:%02d", d.hora, d.minuto, d.segundo);
  return t;
}

std::string TextoDuracao(int64_t segundos) {
  if (segundos < 0) segundos = 0;
  char t[40];
  std::snprintf(t, sizeof t, "%02lld:%02d:%02d", static_cast<long long>(segundos / 3600),
                static_cast<int>(segundos / 60 % 60), static_cast<int>(segundos % 60));
  return t;
}

ProgressoTarimba::ProgressoTarimba(const ValoresSecao& carga, const InstanteTarimba& agora) {
  if (std::optional<DataHora> inicio = DataDoTexto(carga.Inicio)) {
    HoraInicio_ = *inicio;
    // The time already gone by on the wall clock, carried over to the
    // monotonic one once; a start in the future counts from now.
    const int64_t decorrido = SegundosDe(agora.agora) - SegundosDe(*inicio);
    origem_ = agora.tique - (decorrido > 0 ? decorrido * 1000 + agora.agora.milissegundo : 0);
  }
  visor_.legenda = std::string(kLegendaTarimba) + " - Graf " + carga.sAPN;
  viuAPN_ = !carga.sAPN.empty();
}

std::optional<int64_t> ProgressoTarimba::TempoPasso(int64_t k) const {
  if (k < 1 || k != passoRegistrado_) return std::nullopt;
  return tempoRegistrado_;
}

FimTique ProgressoTarimba::Tique(const ValoresSecao& s, const InstanteTarimba& agora) {
  if (s.Fecha == "S") return FimTique::Encerra;
  // A run that ended without Fecha (an abort, a failure) deletes its
  // section: the tool has nothing left to follow.
  if (s.sAPN.empty() && viuAPN_) return FimTique::Encerra;
  if (!s.sAPN.empty()) viuAPN_ = true;

  ContaProgresso(s);

  const double TiT = NumeroOuZero(s.TiT);
  const double Ti = NumeroOuZero(s.Ti);
  if (std::optional<bool> c = Verdade(s.Conj)) Conj_ = *c;
  if (auto n = Inteiro(s.NiT, INT32_MIN, INT32_MAX)) NiT_ = static_cast<int32_t>(*n);
  if (auto n = Inteiro(s.Ni, INT32_MIN, INT32_MAX)) Ni_ = static_cast<int32_t>(*n);

  PassoGeral_ = Conj_ ? (static_cast<int64_t>(ContaPapel_) - 1) * NiT_ + Ni_ : Ni_;
  RegistraPasso(agora);

  if (auto n = Inteiro(s.NroPap, INT16_MIN, INT16_MAX)) NroPap_ = static_cast<int16_t>(*n);
  Total_ = Conj_ ? static_cast<int64_t>(NroPap_) * NiT_ : NiT_;

  MostraRelogios(agora);
  MostraBarraDasBarras(Ti, TiT);
  MostraPassoAtual(agora);
  if (Conj_)
    MostraExecucaoConjunto(s.sAPN);
  else
    MostraExecucaoSimples(s.sAPN);
  ultimoPasso_ = PassoGeral_;
  return FimTique::Continua;
}

void ProgressoTarimba::ContaProgresso(const ValoresSecao& s) {
  if (!s.NiPap.empty()) temNiPap_ = true;
  if (temNiPap_) {
    // The run numbers its symbols: no guessing from the progress text.
    if (auto n = Inteiro(s.NiPap, 1, INT16_MAX)) ContaPapel_ = static_cast<int>(*n);
  } else if (Primeiros6(s.Tarimba) != Primeiros6(visor_.lblX[0]) && ContaPapel_ < INT16_MAX) {
    ++ContaPapel_;
  }
  visor_.lblX[0] = s.Tarimba.empty() ? std::string(kSemProgresso) : s.Tarimba;
}

void ProgressoTarimba::RegistraPasso(const InstanteTarimba& agora) {
  const int64_t k = PassoGeral_;
  // A new step is a new overall step: in a set run of one step per symbol
  // Ni stays 1 while the symbols change.
  if (k == ultimoPasso_) return;
  if (Ni_ == 1 && (!Conj_ || ContaPapel_ == 1)) {
    HoraInicio_ = agora.agora;
    origem_ = agora.tique;
  }
  if (k >= 1 && k == passoRegistrado_) return;  // seen before: its time stands
  if (k >= 1 && origem_) {
    passoRegistrado_ = k;
    tempoRegistrado_ = (agora.tique - *origem_) / 1000;
  }
  InicioPasso_ = agora.tique;
  visor_.pgbPerc3.valor = visor_.pgbPerc3.minimo;
}

void ProgressoTarimba::MostraRelogios(const InstanteTarimba& agora) {
  if (HoraInicio_) visor_.lblX[2] = HoraDoDia(*HoraInicio_);
  visor_.lblX[1] = HoraDoDia(agora.agora);
  if (origem_) visor_.lblX[3] = TextoDuracao((agora.tique - *origem_) / 1000);
}

void ProgressoTarimba::MostraBarraDasBarras(double Ti, double TiT) {
  BarraTarimba& b = visor_.pgbPerc2;
  const std::string tag = std::to_string(Ni_);
  b.DefineValor(b.tag == tag ? 2 * Ti : Ti);
  b.DefineMaximo(2 * TiT);
  b.tag = tag;
}

void ProgressoTarimba::MostraPassoAtual(const InstanteTarimba& agora) {
  BarraTarimba& b = visor_.pgbPerc3;
  b.DefineMaximo(std::nearbyint(SegPorPasso_ * 100));
  if (!InicioPasso_) return;
  const double e = std::nearbyint(static_cast<double>(agora.tique - *InicioPasso_) / 10.0);
  b.DefineValor(e > b.maximo ? b.maximo : e);
}

void ProgressoTarimba::MostraMedia(int64_t k) {
  const std::optional<int64_t> t = TempoPasso(k);
  if (!t || k < 2) return;
  const double s = static_cast<double>(*t) / static_cast<double>(k - 1);
  visor_.lblX[6] = Num(s, 2) + " seg";
  SegPorPasso_ = std::nearbyint(s * 100) / 100;
}

void ProgressoTarimba::MostraExecucaoSimples(const std::string& sAPN) {
  VisorTarimba& v = visor_;
  std::optional<double> p;
  if (NiT_ != 0)
    p = (static_cast<double>(Ni_) - 1) * 100 / NiT_ + (v.pgbPerc3.valor / v.pgbPerc3.maximo) * 100 / NiT_;
  v.pgbPerc.DefineMaximo(100);
  if (p) v.pgbPerc.DefineValor(std::nearbyint(*p * 10) / 10);
  v.lblX[4].clear();
  v.lblX[5] = Num(Ni_, 0) + " de " + Num(NiT_, 0);
  if (p) v.lblX[8] = Num(*p, 1) + " %";
  const bool estimando =
      NiT_ == 0 || (NiT_ > 100000 && std::nearbyint((static_cast<double>(Ni_) - 1) * 100 / NiT_) == 0);
  if (estimando) {
    v.lblX[7] = kEstimando;
  } else if (const std::optional<int64_t> t = TempoPasso(Ni_); t && Ni_ > 1) {
    const double resta = static_cast<double>(static_cast<int64_t>(NiT_) - Ni_ + 1) * static_cast<double>(*t) / (Ni_ - 1);
    if (resta >= 0 && resta < 1e15) v.lblX[7] = TextoDuracao(std::llround(resta));
  }
  MostraMedia(Ni_);
  if (p) v.legenda = Legenda(Num(*p, 1), sAPN);
}

void ProgressoTarimba::MostraExecucaoConjunto(const std::string& sAPN) {
  VisorTarimba& v = visor_;
  const int64_t k = PassoGeral_, T = Total_;
  v.imagemConjunto = true;
  v.pgbPerc.DefineMaximo(static_cast<double>(T));
  v.pgbPerc.DefineValor(static_cast<double>(k));
  v.lblX[4] = std::to_string(ContaPapel_) + " de " + std::to_string(NroPap_);
  v.lblX[5] = Num(static_cast<double>(k - 1), 0) + " de " + Num(static_cast<double>(T), 0);
  std::optional<double> pct;
  if (T != 0) pct = static_cast<double>(k) * 100 / static_cast<double>(T);
  if (pct) v.lblX[8] = Num(*pct, 1) + " %";
  if (const std::optional<int64_t> t = TempoPasso(k); t && k > 1) {
    const double resta = static_cast<double>(T - k + 1) * static_cast<double>(*t) / static_cast<double>(k - 1);
    if (resta >= 0 && resta < 1e15) v.lblX[7] = TextoDuracao(std::llround(resta));
  }
  MostraMedia(k);
  if (pct) v.legenda = Legenda(Num(*pct, 1), sAPN);
}

}  // namespace qv
