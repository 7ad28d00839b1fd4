#include "robos/parte_grafico1_vx.h"

#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"
#include "chart/janela/comandos_grafico.h"
#include "platform/numeros.h"

namespace qv {

namespace {

std::string NumeroVXCot(double v) { return TextoNumero(v); }

}  // namespace

std::string Grafico1DaJanelaVX::VXCot(std::string_view campo, bool anterior) {
  if (!comandos_) return "";
  const SerieBarras& s = comandos_->Serie();
  const int k = s.n() - (anterior ? 1 : 0);
  if (k < 1 || k > s.n()) return "";
  const Barra b = s.Le(k);
  if (campo == "Ab") return NumeroVXCot(b.abert);
  if (campo == "Fe") return NumeroVXCot(b.fech);
  if (campo == "Ma") return NumeroVXCot(b.max);
  if (campo == "Mi") return NumeroVXCot(b.min);
  const std::string data = TextoDataBarra(b.data);
  if (campo == "Data") return data;
  if (b.data.forma == FormaData::Dia) return "";
  const std::string hhmm = data.substr(9, 2) + data.substr(12, 2);
  if (campo == "Hora") return hhmm.substr(0, 2);
  if (campo == "HoraMin") return hhmm;
  return "";
}

std::string Grafico1DaJanelaVX::Simbolo() { return comandos_ ? comandos_->SimboloCarregado() : ""; }

std::string Grafico1DaJanelaVX::Periodo() { return comandos_ ? comandos_->PeriodoMostrado() : ""; }

std::string Grafico1DaJanelaVX::Intervalo() { return comandos_ ? comandos_->IntervaloMostrado() : ""; }

std::string Grafico1DaJanelaVX::Titulo() { return comandos_ ? comandos_->Valores().titulo : ""; }

void Grafico1DaJanelaVX::AbreIntraday(std::string_view simbolo, int minutos) {
  if (!comandos_) return;
  if (comandos_->SimboloCarregado() != simbolo) comandos_->AbreNoTicker(std::string(simbolo));
  comandos_->DefineTextoTicker(std::to_string(minutos));
  int enter = 13;
  comandos_->txtTicker_KeyPress(enter);
}

void Grafico1DaJanelaVX::Trava(bool travado) {
  if (comandos_) comandos_->TravaCabecalho(travado);
}

void Grafico1DaJanelaVX::Minimiza() {
  if (comandos_) comandos_->fm_Click(9);
}

void Grafico1DaJanelaVX::PreparaParaRobos() {
  if (comandos_) comandos_->TravaCabecalho(false);
}

void ParteGrafico1VX::Construida(JanelaDaParte& j) const {
  if (j.janela == 1) grafico_.Liga(&j.comandos);
}

void ParteGrafico1VX::Fechando(JanelaDaParte& j) const {
  if (j.janela == 1) grafico_.Liga(nullptr);
}

}  // namespace qv
