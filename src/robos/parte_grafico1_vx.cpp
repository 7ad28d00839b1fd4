/*
 * Answers the engine's questions about chart window 1 by asking that window's commands afresh on
 * each call, keeping only a pointer to them. The window part sets the pointer when window 1 is
 * built and clears it when it closes, and each call tests it first. Bar values and settings go out
 * as text; opening, locking and minimising go through the chart's own handlers.
 */
#include "robos/parte_grafico1_vx.h"

#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"
#include "chart/janela/comandos_grafico.h"
#include "chart/pintura/definicao_estrategia.h"
#include "platform/itens_menu.h"
#include "platform/numeros.h"
#include "platform/registro.h"

namespace qv {

namespace {

std::string NumeroVXCot(double v) { return TextoNumero(v); }

}  // namespace

// Bars count from 1, so the newest is n and the previous n - 1: with a single bar, `anterior`
// gives k = 0 and "". An unknown field also reads "".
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
  // Must stay ahead of the substr calls, which throw when the text is shorter than 9 characters.
  // Hours are read at offset 9 and minutes at 12, so a time of 10:35 gives "10" for Hora and
  // "1035" for HoraMin.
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
  // The symbol is loaded only when it differs; the minutes are entered either way, and after it,
  // so they apply to the right symbol.
  if (comandos_->SimboloCarregado() != simbolo) comandos_->AbreNoTicker(std::string(simbolo));
  comandos_->DefineTextoTicker(std::to_string(minutos));
  // Key code 13 is Enter, which submits the text just set.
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
  if (!comandos_) return;
  // The chart's own order robot and strategy would trade or repaint beside
  // the engine's robots: both go off before the controls are freed.
  DefinicaoEstrategia d = comandos_->LeEstrategia();
  d.RbtOK = false;
  d.Strat = false;
  comandos_->DefineEstrategia(d);
  comandos_->TravaCabecalho(false);
  // The Didi Index entries of the menus lose what their tag held.
  if (ItensMenu* itens = comandos_->Servicos().Procura<ItensMenu>())
    for (int i : {0, 1}) itens->DefineTag("mnuDidi", i, "");
  comandos_->DesligaLinka();
  comandos_->EscolheGraficoAuxiliar("Invisível");
}

void ParteGrafico1VX::Construida(JanelaDaParte& j) const {
  if (j.janela == 1) grafico_.Liga(&j.comandos);
}

// Without this the engine's next call would go through a pointer to a closed window's commands.
void ParteGrafico1VX::Fechando(JanelaDaParte& j) const {
  if (j.janela == 1) grafico_.Liga(nullptr);
}

}  // namespace qv
